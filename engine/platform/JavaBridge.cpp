/*
 * Turns a typed call into a JNI signature, checks it against the declared one and hands it to the
 * installed host's bridge. The signature is built from the argument values and the result type, so
 * the caller's C++ types decide which Java overload is sought. The outcome comes back as a status.
 */
#include "engine/platform/JavaBridge.h"

#include "engine/base/Log.h"
#include "engine/platform/Host.h"

namespace engine {
namespace {

std::string_view descriptorOf(JavaType type) {
    // Indexed by JavaType, so the order must follow the alternatives of JavaValue. The array's
    // size comes from the variant, but a forgotten entry would be an empty text, not a compile
    // error.
    constexpr std::array<std::string_view, std::variant_size_v<JavaValue>> kDescriptors{
        "V", "Z", "I", "J", "F", "Ljava/lang/String;", "[B"};
    return kDescriptors[static_cast<size_t>(type)];
}

std::string signatureOfCall(std::span<const JavaValue> arguments, JavaType result) {
    std::vector<JavaType> parameters;
    for (const JavaValue& argument : arguments)
        parameters.push_back(javaTypeOf(argument));
    return javaSignature(parameters, result);
}

/// "Class.method()", without the package, unless the method names itself otherwise.
std::string displayName(const JavaMethod& method) {
    if (!method.loggedAs.empty())
        return std::string(method.loggedAs);
    // Without a "/", rfind gives npos, and adding 1 wraps to 0, so the whole name is kept.
    const auto simpleName = method.className.substr(method.className.rfind('/') + 1);
    return std::string(simpleName) + "." + std::string(method.name) + "()";
}

} // namespace

std::string javaSignature(std::span<const JavaType> parameters, JavaType result) {
    std::string signature = "(";
    for (const JavaType parameter : parameters)
        signature += descriptorOf(parameter);
    signature += ')';
    signature += descriptorOf(result);
    return signature;
}

JavaBridge::Reply invokeJava(const JavaMethod& method, std::span<const JavaValue> arguments,
                             JavaType result) {
    const std::string signature = signatureOfCall(arguments, result);
    // A mismatch stops here, before the host, because the bridge's invoke requires types that
    // agree with the signature.
    if (!method.signature.empty() && method.signature != signature) {
        log("%s is declared %s but was called as %s", displayName(method).c_str(),
            std::string(method.signature).c_str(), signature.c_str());
        return {JavaBridge::Status::Missing};
    }

    // Starts as Missing, so a call made without a host is logged and reported like one to an
    // absent method.
    JavaBridge::Reply reply;
    if (Host* host = Host::find())
        reply = host->java().invoke({method.className, method.name, signature}, arguments, result);

    switch (reply.status) {
    case JavaBridge::Status::Called:
        break;
    case JavaBridge::Status::Missing:
        log("error to get methodInfo : %s", displayName(method).c_str());
        break;
    case JavaBridge::Status::Threw:
        // The host has cleared the exception, since no further call may be made while one is pending; the
        // call reports nothing more of it.
        break;
    }
    return reply;
}

} // namespace engine
