/*
 * Checks an insertion-ordered dictionary. Keys and Entries list keys in the order they were first
 * added, and Set on an existing key replaces its value in place. Remove drops a key and keeps the
 * rest in order, and a missing key raises KeyNotFoundException from Value and Remove, while Lookup
 * returns a fallback. The key-type test shows that Dictionary's numeric keys match across integer
 * and floating kinds. The last test uses OrderedDict with other key, value and hash types.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Exceptions.h"
#include "platform/core/OrderedDict.h"

namespace {

// Turns the keys into text in the order Keys returns them, so a whole key sequence can be checked
// with one expectation.
std::vector<std::string> keyTexts(const Dictionary& d) {
    std::vector<std::string> out;
    for (const Value& k : d.Keys()) {
        out.push_back(k.toString());
    }
    return out;
}

class OrderedDictTest : public ::testing::Test {
  protected:
    // Each test starts from four keys, each mapped to its own name plus an exclamation mark, for
    // example "Beam" to "Beam!".
    void SetUp() override {
        for (const char* key : {"Name", "Beam", "Length", "Draft"}) {
            dict.Set(key, Value(std::string(key) + "!"));
        }
    }
    Dictionary dict;
};

TEST_F(OrderedDictTest, ListsKeysInTheOrderAdded) {
    EXPECT_EQ(dict.Count(), 4u);
    EXPECT_EQ(keyTexts(dict), (std::vector<std::string>{"Name", "Beam", "Length", "Draft"}));
    ASSERT_EQ(dict.Entries().size(), 4u);
    EXPECT_EQ(dict.Entries()[2].second.toString(), "Length!");
}

TEST_F(OrderedDictTest, ReplacingAValueKeepsItsPlace) {
    // Beam stays second although its value becomes the integer 55, and the count stays 4, so no
    // duplicate entry is made.
    dict.Set("Beam", 55);
    EXPECT_EQ(keyTexts(dict), (std::vector<std::string>{"Name", "Beam", "Length", "Draft"}));
    EXPECT_EQ(dict.Value("Beam").toInt64(), 55);
    EXPECT_EQ(dict.Count(), 4u);
}

TEST_F(OrderedDictTest, RemoveKeepsTheOrderOfTheRest) {
    dict.Remove("Beam");
    EXPECT_EQ(keyTexts(dict), (std::vector<std::string>{"Name", "Length", "Draft"}));
    // Lookups after the removal still find the right values.
    EXPECT_EQ(dict.Value("Draft").toString(), "Draft!");
    EXPECT_EQ(dict.Value("Name").toString(), "Name!");
    EXPECT_FALSE(dict.HasKey("Beam"));
    // A key added again goes to the end.
    dict.Set("Beam", 1);
    EXPECT_EQ(keyTexts(dict), (std::vector<std::string>{"Name", "Length", "Draft", "Beam"}));
}

TEST_F(OrderedDictTest, MissingKeysRaiseKeyNotFound) {
    EXPECT_THROW(dict.Value("Width"), KeyNotFoundException);
    EXPECT_THROW(dict.Remove("Width"), KeyNotFoundException);
    EXPECT_THROW(dict.Value("name"), KeyNotFoundException);  // keys are case-sensitive
    // The failed lookups and removal leave all four entries in place.
    EXPECT_EQ(dict.Count(), 4u);
}

TEST_F(OrderedDictTest, LookupGivesTheFallbackForMissingKeys) {
    // Lookup does not throw: it returns the fallback 12 only when the key is absent.
    EXPECT_EQ(dict.Lookup("Width", 12).toInt64(), 12);
    EXPECT_EQ(dict.Lookup("Name", 12).toString(), "Name!");
}

TEST_F(OrderedDictTest, RemoveAllEmptiesIt) {
    dict.RemoveAll();
    EXPECT_EQ(dict.Count(), 0u);
    EXPECT_TRUE(dict.Keys().empty());
    EXPECT_FALSE(dict.HasKey("Name"));
    // After RemoveAll the dictionary can be used again, and ordering restarts with the first new
    // key.
    dict.Set("Name", 1);
    EXPECT_EQ(keyTexts(dict), (std::vector<std::string>{"Name"}));
}

TEST(OrderedDict, NumericKeysMatchAcrossKinds) {
    Dictionary d;
    // Value(3), Value(3.0) and a 64-bit 3 find one entry, so Set with 3.0 replaces the value
    // instead of adding a key; the text "3" is a different key.
    d.Set(Value(3), "three");
    EXPECT_TRUE(d.HasKey(Value(3.0)));
    EXPECT_TRUE(d.HasKey(Value(int64_t{3})));
    d.Set(Value(3.0), "still three");
    EXPECT_EQ(d.Count(), 1u);
    EXPECT_EQ(d.Value(Value(3)).toString(), "still three");
    EXPECT_FALSE(d.HasKey(Value("3")));
}

TEST(OrderedDict, OtherKeyAndValueTypes) {
    // String keys with int values and std::hash keep insertion order, "b" before "a", not sorted
    // order.
    OrderedDict<std::string, int, std::hash<std::string>> d;
    d.Set("b", 2);
    d.Set("a", 1);
    EXPECT_EQ(d.Keys(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(d.Value("a"), 1);
    EXPECT_THROW(d.Value("c"), KeyNotFoundException);
}

}  // namespace
