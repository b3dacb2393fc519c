/*
 * Goes through the sound list and writes out of the packages each sound that has no file of the
 * listed size. The packages must be mounted first, as the sounds are read from them. A sound that
 * fails does not stop the others.
 */
#include "Classes/update/packages/SoundFiles.h"

#include "Classes/update/packages/PackageList.h"
#include "engine/base/Log.h"
#include "quivanelab/file/ExtractedFile.h"
#include "quivanelab/file/FileControl.h"
#include "quivanelab/file/LoadData.h"

namespace quivane {
namespace {

using qv::FileControl;
using qv::FileLocation;

constexpr char kSoundList[] = "/sound/soundlist.txt";

bool isNeedCopySound(const ListedFile& sound) {
    for (const FileLocation location : {FileLocation::Writable, FileLocation::Assets}) {
        if (!FileControl::isFileOrDirExist(sound.path, location))
            continue;
        const auto file = FileControl::createFileControl(sound.path, "rb", location);
        // The first place that has the file decides. With 900 bytes listed and 700 in the writable
        // root, that copy is removed and written anew without a look at the assets.
        if (!file || file->getFileSize() == sound.size)
            return false;
        if (location == FileLocation::Writable)
            FileControl::removeFile(sound.path);
        break;
    }
    return true;
}

void copySoundData(const std::string& name) {
    const qv::FileData sound = qv::loadFromMPQ(name);
    if (!sound)
        return;
    qv::ExtractedFile copy(name);
    if (!copy.write(sound.bytes()) || !copy.commit())
        engine::log("The sound %s could not be written", name.c_str());
}

} // namespace

void processSoundFile() {
    for (const ListedFile& sound : parseSoundList(qv::loadData(kSoundList).text())) {
        if (isNeedCopySound(sound))
            copySoundData(sound.path);
    }
}

} // namespace quivane
