// Where the shell's album class hands back the picture that the player took or chose, on the GL thread.

#include "Classes/social/plaza/photo/AlbumManager.h"
#include "hosts/android/Jni.h"

JAVA_NATIVE(void)
Java_com_tolvar_shell_capture_QVAlbumManager_returnImage(JNIEnv* env, jclass, jbyteArray picture) {
    if (!picture)
        return;
    // A picture for an album that has closed meanwhile is dropped.
    if (quivane::AlbumManager* album = quivane::AlbumManager::getInstance())
        album->initImageData(jni::fromJava(env, picture));
}
