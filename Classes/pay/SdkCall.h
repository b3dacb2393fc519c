#pragma once

// One static method of an SDK's Java class, callable like a function. Its JNI signature follows from the
// parameter types, so the two cannot disagree. A method that the shell lacks is logged and has no effect.

#include "engine/platform/JavaBridge.h"

#include <optional>
#include <string_view>

namespace quivane {

/// A parameter that reaches Java as a String.
using SdkText = std::string_view;

template <class... Parameters> struct SdkCall {
    std::string_view className;
    std::string_view method;
    /// What a missing method logs, when not "Class.method()".
    std::string_view loggedAs = {};

    /// Tells whether the method ran.
    bool operator()(Parameters... arguments) const {
        return engine::callJava({className, method, {}, loggedAs}, arguments...);
    }

    /// Tells a method that the shell lacks from one that ran or threw.
    engine::JavaBridge::Status reach(Parameters... arguments) const {
        return engine::reachJava({className, method, {}, loggedAs}, arguments...);
    }

    /// For a method that returns something.
    template <class Result> std::optional<Result> ask(Parameters... arguments) const {
        return engine::callJava<Result>({className, method, {}, loggedAs}, arguments...);
    }
};

} // namespace quivane
