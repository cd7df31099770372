#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <utility>

// A design value read from the record once per fill and used at every station. A value that
// could not be read (a missing key, a value of the wrong kind) keeps its exception, which get()
// raises at the very point of the curve that would have read it: each station then fails
// exactly where it would have failed reading the record itself.
namespace Hy {

template <class T>
class DesignValue {
  public:
    template <class Read>
    static DesignValue From(Read&& read) {
        DesignValue value;
        try {
            value.value_ = std::forward<Read>(read)();
        } catch (...) {
            value.error_ = std::current_exception();
        }
        return value;
    }

    const T& get() const {
        if (error_) {
            std::rethrow_exception(error_);
        }
        return value_;
    }

  private:
    T value_{};
    std::exception_ptr error_;
};

// The design value under the key, as the record's double, 64-bit integer or text reading.
DesignValue<double> ReadDouble(const std::string& key);
DesignValue<int64_t> ReadInt(const std::string& key);
DesignValue<std::string> ReadText(const std::string& key);

}  // namespace Hy
