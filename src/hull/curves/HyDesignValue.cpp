/*
 * Each function wraps its record read in a lambda. DesignValue::From runs that lambda at once and
 * keeps either the value or the read's exception, which get() later returns or raises.
 */
#include "hull/curves/HyDesignValue.h"

#include "design/OpenDesign.h"

namespace Hy {

DesignValue<double> ReadDouble(const std::string& key) {
    return DesignValue<double>::From([&] { return App::Kavra.rdValue(key); });
}

DesignValue<int64_t> ReadInt(const std::string& key) {
    return DesignValue<int64_t>::From([&] { return App::Kavra.riValue(key); });
}

DesignValue<std::string> ReadText(const std::string& key) {
    return DesignValue<std::string>::From([&] { return App::Kavra.rsValue(key); });
}

}  // namespace Hy
