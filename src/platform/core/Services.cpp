#include "platform/core/Services.h"

#include "platform/core/HeadlessServices.h"

namespace {
std::unique_ptr<Services>& slot() {
    static std::unique_ptr<Services> installed = std::make_unique<HeadlessServices>();
    return installed;
}
}  // namespace

Services& services() {
    return *slot();
}

std::unique_ptr<Services> installServices(std::unique_ptr<Services> next) {
    std::swap(slot(), next);
    return next;
}
