#include "hosts/desktop/shell/NativeShell.h"

namespace desktop {
namespace {

std::string keyOf(const engine::JavaMethod& method) {
    return std::string(method.name).append(method.signature);
}

} // namespace

void NativeShell::add(const engine::JavaMethod& method, Body body) {
    const std::lock_guard lock(mutex_);
    classes_[std::string(method.className)][keyOf(method)] = std::move(body);
}

void NativeShell::removeClass(std::string_view className) {
    const std::lock_guard lock(mutex_);
    classes_.erase(std::string(className));
}

bool NativeShell::hasClass(std::string_view className) const {
    const std::lock_guard lock(mutex_);
    return classes_.contains(className);
}

NativeShell::Body NativeShell::find(const engine::JavaMethod& method) const {
    const std::lock_guard lock(mutex_);
    const auto methods = classes_.find(method.className);
    if (methods == classes_.end())
        return {};
    const auto found = methods->second.find(keyOf(method));
    return found == methods->second.end() ? Body{} : found->second;
}

engine::JavaBridge::Reply NativeShell::invoke(const engine::JavaMethod& method, Arguments arguments,
                                              engine::JavaType) {
    const Body body = find(method);
    if (!body)
        return {Status::Missing};
    return {Status::Called, body(arguments)};
}

} // namespace desktop
