/*
 * Calls a static Java method chosen at run time by class, name and signature. `invoke` finds the
 * class and method, turns each argument into a `jvalue`, makes the call that fits the wanted
 * result type and copies the result into a native value. A lookup that fails is reported as
 * `Missing`, an exception from then on as `Threw`, and neither leaves an exception pending. A
 * local frame around it all frees the references made on the way.
 */
#include "hosts/android/JniBridge.h"

#include "hosts/android/Jni.h"

namespace android {
namespace {

using engine::JavaType;
using engine::JavaValue;

/// The class, its name, the result and an exception.
constexpr size_t kReferencesBesideArguments = 4;

// Visitor that fills the union member for the argument's type; an empty value becomes a null
// reference. Text and bytes become new Java objects, which can fail with an exception pending.
struct ToJvalue {
    JNIEnv* env;

    jvalue operator()(std::monostate) const { return {.l = nullptr}; }
    jvalue operator()(bool value) const { return {.z = value}; }
    jvalue operator()(int32_t value) const { return {.i = value}; }
    jvalue operator()(int64_t value) const { return {.j = value}; }
    jvalue operator()(float value) const { return {.f = value}; }
    jvalue operator()(const std::string& value) const { return {.l = jni::toJava(env, value)}; }
    jvalue operator()(const engine::JavaBytes& value) const { return {.l = jni::toJava(env, value)}; }
};

template <class JavaObject>
JavaValue callForObject(JNIEnv* env, jclass owner, jmethodID method, const jvalue* arguments) {
    jobject result = env->CallStaticObjectMethodA(owner, method, arguments);
    // With an exception pending the result can't be read, and JNI forbids the calls that the
    // conversion makes.
    if (env->ExceptionCheck())
        return {};
    // The cast selects the overload: `jstring` gives a string, `jbyteArray` gives bytes. A null
    // result becomes an empty one.
    return jni::fromJava(env, static_cast<JavaObject>(result));
}

/// May leave an exception pending.
JavaValue call(JNIEnv* env, jclass owner, jmethodID method, const jvalue* arguments, JavaType result) {
    // `result` must agree with the return type in the method's signature, since it alone decides
    // which JNI call is made.
    switch (result) {
    case JavaType::Void:
        env->CallStaticVoidMethodA(owner, method, arguments);
        break;
    case JavaType::Boolean:
        // The comparison yields a real `bool`, so the variant holds its boolean and not a number.
        return env->CallStaticBooleanMethodA(owner, method, arguments) != JNI_FALSE;
    case JavaType::Int:
        return int32_t{env->CallStaticIntMethodA(owner, method, arguments)};
    case JavaType::Long:
        return int64_t{env->CallStaticLongMethodA(owner, method, arguments)};
    case JavaType::Float:
        return env->CallStaticFloatMethodA(owner, method, arguments);
    case JavaType::String:
        return callForObject<jstring>(env, owner, method, arguments);
    case JavaType::Bytes:
        return callForObject<jbyteArray>(env, owner, method, arguments);
    }
    return {};
}

} // namespace

engine::JavaBridge::Reply JniBridge::invoke(const engine::JavaMethod& method,
                                            std::span<const JavaValue> arguments, JavaType result) {
    JNIEnv* env = jni::environment();
    if (!env)
        return {Status::Missing};
    // Room for one reference per argument plus the fixed ones: 3 arguments ask for 7.
    const jni::LocalFrame frame(env, arguments.size() + kReferencesBesideArguments);

    jclass owner = jni::findClass(env, method.className);
    if (!owner)
        return {Status::Missing};
    jmethodID id = env->GetStaticMethodID(owner, std::string(method.name).c_str(),
                                          std::string(method.signature).c_str());
    if (jni::clearException(env))
        return {Status::Missing};

    std::vector<jvalue> values;
    for (const JavaValue& argument : arguments) {
        values.push_back(std::visit(ToJvalue{env}, argument));
        // Checked after each argument, because neither the next conversion nor the call may run
        // with an exception pending. `Threw` here means that the method was never entered.
        if (jni::clearException(env))
            return {Status::Threw};
    }
    // Holds native copies only, so it stays valid after `frame` has freed the Java objects.
    JavaValue value = call(env, owner, id, values.data(), result);
    if (jni::clearException(env))
        return {Status::Threw};
    return {Status::Called, std::move(value)};
}

} // namespace android
