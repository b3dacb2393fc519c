#include "quivanelab/net/NetWorkManage.h"

#include <algorithm>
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
    if (text)
        errorText.append(text, std::clamp(length, 0, kMaxErrorLength));
}

std::string NetWorkManage::getErrorMsg() {
    const std::lock_guard lock(errorMutex);
    return errorText;
}

} // namespace qv
