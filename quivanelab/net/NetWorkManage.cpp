#include "quivanelab/net/NetWorkManage.h"

#include <algorithm>
#include <cstring>
#include <mutex>

namespace qv {

namespace {

constexpr int kMaxErrorLength = 1023;

std::mutex errorMutex;
std::string errorText;

} // namespace

void NetWorkManage::setErrorMsg(const char* text, int length) {
    const std::lock_guard lock(errorMutex);
    errorText.clear();
    // Never past the text's end, whatever length the caller gives.
    if (text)
        errorText.append(text, strnlen(text, size_t(std::clamp(length, 0, kMaxErrorLength))));
}

std::string NetWorkManage::getErrorMsg() {
    const std::lock_guard lock(errorMutex);
    return errorText;
}

} // namespace qv
