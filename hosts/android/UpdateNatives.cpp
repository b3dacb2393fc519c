// The shell's call-backs about the resource download and the update of the application.

#include "Classes/update/DownLoadResources.h"
#include "Classes/update/UpdateScene.h"
#include "engine/base/Log.h"
#include "hosts/android/Jni.h"

JAVA_NATIVE(jint) Java_com_tolvar_tools_DownLoadResources_getDownLoadState(JNIEnv*, jclass) {
    return quivane::DownLoadResources::getDownLoadState();
}

JAVA_NATIVE(void) Java_com_tolvar_tools_QVUpdate_updateFinish(JNIEnv*, jclass, jint result) {
    engine::log("updateFinish %d", int(result));
    if (quivane::UpdateScene* scene = quivane::UpdateScene::getInstance())
        scene->updateFinish(result);
}
