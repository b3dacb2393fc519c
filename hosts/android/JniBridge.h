#pragma once

// The Java bridge over real JNI. Nothing is cached: the class and method are looked up for each call.

#include "engine/platform/JavaBridge.h"

namespace android {

class JniBridge final : public engine::JavaBridge {
public:
    Reply invoke(const engine::JavaMethod& method, std::span<const engine::JavaValue> arguments,
                 engine::JavaType result) override;
};

} // namespace android
