// The natives of testing/Stage.java: what a phone gives the shell and Java cannot make, an OpenGL ES surface
// and a network with the game's servers on it. None of the game is linked in.

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <jni.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "sample/server/Servers.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/World.h"

namespace {

/// Red, green and blue of 8 bits and no alpha, as the shell's GL view asks for.
constexpr EGLint kConfiguration[] = {EGL_SURFACE_TYPE,
                                     EGL_PBUFFER_BIT,
                                     EGL_RENDERABLE_TYPE,
                                     EGL_OPENGL_ES2_BIT,
                                     EGL_RED_SIZE,
                                     8,
                                     EGL_GREEN_SIZE,
                                     8,
                                     EGL_BLUE_SIZE,
                                     8,
                                     EGL_ALPHA_SIZE,
                                     0,
                                     EGL_NONE};

std::unique_ptr<sample::Servers> servers;

struct Surface {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLSurface buffer = EGL_NO_SURFACE;
    EGLContext context = EGL_NO_CONTEXT;
};

Surface surface;

bool reportFailure(const char* action) {
    std::fprintf(stderr, "Cannot %s: EGL error 0x%x\n", action, eglGetError());
    return false;
}

bool createContext(int width, int height) {
    if (surface.display == EGL_NO_DISPLAY)
        surface.display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (surface.display == EGL_NO_DISPLAY || !eglInitialize(surface.display, nullptr, nullptr))
        return reportFailure("open a display");
    if (!eglBindAPI(EGL_OPENGL_ES_API))
        return reportFailure("choose OpenGL ES");
    EGLConfig config = nullptr;
    EGLint found = 0;
    if (!eglChooseConfig(surface.display, kConfiguration, &config, 1, &found) || found == 0)
        return reportFailure("find a configuration");
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    surface.buffer = eglCreatePbufferSurface(surface.display, config, size);
    if (surface.buffer == EGL_NO_SURFACE)
        return reportFailure("create a buffer");
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    surface.context = eglCreateContext(surface.display, config, EGL_NO_CONTEXT, version);
    if (surface.context == EGL_NO_CONTEXT)
        return reportFailure("create an OpenGL ES 2 context");
    return eglMakeCurrent(surface.display, surface.buffer, surface.buffer, surface.context) ||
           reportFailure("make the context current");
}

/// The display stays open to the end of the process: Mesa leaks when its driver is unloaded.
void destroyContext() {
    if (surface.display == EGL_NO_DISPLAY)
        return;
    eglMakeCurrent(surface.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface.context != EGL_NO_CONTEXT)
        eglDestroyContext(surface.display, surface.context);
    if (surface.buffer != EGL_NO_SURFACE)
        eglDestroySurface(surface.display, surface.buffer);
    eglReleaseThread();
    surface.buffer = EGL_NO_SURFACE;
    surface.context = EGL_NO_CONTEXT;
}

jbyteArray toJava(JNIEnv* env, const std::vector<uint8_t>& bytes) {
    jbyteArray array = env->NewByteArray(jsize(bytes.size()));
    if (array)
        env->SetByteArrayRegion(array, 0, jsize(bytes.size()), reinterpret_cast<const jbyte*>(bytes.data()));
    return array;
}

std::string fromJava(JNIEnv* env, jstring text) {
    const char* characters = env->GetStringUTFChars(text, nullptr);
    std::string copy = characters ? characters : "";
    env->ReleaseStringUTFChars(text, characters);
    return copy;
}

} // namespace

/// Starts the stand-in servers on the content that the build made, and gives the "system.ini" sections
/// that lead a client to them.
extern "C" JNIEXPORT jstring JNICALL Java_testing_Stage_startServers(JNIEnv* env, jclass, jstring content) {
    servers = std::make_unique<sample::Servers>(fromJava(env, content));
    return env->NewStringUTF(servers->clientSettings().c_str());
}

extern "C" JNIEXPORT void JNICALL Java_testing_Stage_stopServers(JNIEnv*, jclass) {
    servers.reset();
}

extern "C" JNIEXPORT jint JNICALL Java_testing_Stage_gamePort(JNIEnv*, jclass) {
    return servers ? servers->game.port() : 0;
}

/// The body of the oldest request of that type that the game server has had, waiting a few seconds for one;
/// null when none comes.
extern "C" JNIEXPORT jbyteArray JNICALL Java_testing_Stage_nextRequest(JNIEnv* env, jclass, jint type) {
    if (!servers)
        return nullptr;
    const sample::Request request = servers->game.next(static_cast<uint16_t>(type));
    if (request.type == 0)
        return nullptr;
    return toJava(env, request.body);
}

extern "C" JNIEXPORT jboolean JNICALL Java_testing_Stage_received(JNIEnv*, jclass, jint type) {
    return servers && servers->game.received(static_cast<uint16_t>(type));
}

/// Stands the demo role, unmoving, on its tile and gives what the game server would send it on entering:
/// its id as the first four bytes, little-endian, then the bodies of its role data and its map entry.
extern "C" JNIEXPORT jobjectArray JNICALL Java_testing_Stage_placeRole(JNIEnv* env, jclass) {
    if (!servers)
        return nullptr;
    std::vector<std::vector<uint8_t>> parts;
    servers->game.with([&](sample::Realm& realm) {
        realm.state<sample::World>().still = true;
        const sample::Role& role = realm.state<sample::Role>();
        sample::placeRole(realm, role.map.id, role.tile);
        std::vector<uint8_t> id(4);
        for (size_t index = 0; index < id.size(); ++index)
            id[index] = uint8_t(role.id >> (8 * index));
        parts = {id, sample::roleData(role).body, sample::mapEntry(role).body};
    });
    jclass bytes = env->FindClass("[B");
    jobjectArray array = bytes ? env->NewObjectArray(jsize(parts.size()), bytes, nullptr) : nullptr;
    for (size_t index = 0; array && index < parts.size(); ++index) {
        jbyteArray part = toJava(env, parts[index]);
        env->SetObjectArrayElement(array, jsize(index), part);
        env->DeleteLocalRef(part);
    }
    return array;
}

extern "C" JNIEXPORT jint JNICALL Java_testing_Stage_hellos(JNIEnv*, jclass) {
    return servers ? jint(servers->game.hellos().size()) : 0;
}

/// The role has greeted the game server, which now tells it about the map it is loading.
extern "C" JNIEXPORT void JNICALL Java_testing_Stage_roleEntered(JNIEnv*, jclass) {
    if (servers)
        servers->game.with([](sample::Realm& realm) { realm.announce(sample::Moment::RoleEntered); });
}

/// An offscreen surface of that size, its context current on the calling thread.
extern "C" JNIEXPORT jboolean JNICALL Java_testing_Stage_openSurface(JNIEnv*, jclass, jint width,
                                                                     jint height) {
    if (createContext(width, height))
        return true;
    destroyContext();
    return false;
}

extern "C" JNIEXPORT void JNICALL Java_testing_Stage_closeSurface(JNIEnv*, jclass) {
    destroyContext();
}

/// RGBA, the bottom row first, as OpenGL reads them.
extern "C" JNIEXPORT jbyteArray JNICALL Java_testing_Stage_readPixels(JNIEnv* env, jclass, jint x, jint y,
                                                                      jint width, jint height) {
    if (width <= 0 || height <= 0)
        return nullptr;
    std::vector<jbyte> pixels(4 * size_t(width) * size_t(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    if (glGetError() != GL_NO_ERROR)
        return nullptr;
    jbyteArray array = env->NewByteArray(jsize(pixels.size()));
    if (array)
        env->SetByteArrayRegion(array, 0, jsize(pixels.size()), pixels.data());
    return array;
}
