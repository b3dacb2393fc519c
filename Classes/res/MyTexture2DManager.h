#pragma once

// The game's texture registry. It prefers the compressed container that was downloaded beside an image, and
// knows whether the game runs on the full set of resource packages or on the tiny one.

#include "quivanelab/tex/QVTexture2DManager.h"

#include <string>

class MyTexture2DManager : public qv::QVTexture2DManager {
public:
    /// Modes of `setIsFullVersion`.
    static constexpr int kFullVersion = 1;
    static constexpr int kTinyVersion = 2;

    /// Whether the full set's containers are wrapped in zlib (".g3z"), as in this build, or plain (".m3z").
    static constexpr bool g_IsGZipImg = true;

    /// What a package list describes, as `isTinyConfigFile` gives it.
    struct ListKind {
        static constexpr int Full = 0;
        static constexpr int Tiny = 1;
        static constexpr int Missing = 2;
    };

    ~MyTexture2DManager() override;

    std::string redirectTextureFile(const std::string& path) override;

    /// The compressed family in use.
    static std::string getResType() { return "ETC"; }
    /// Where the chosen set's packages lie, on the server and under the download folder.
    static std::string getDownloadResourceDir();

    /// Also chooses the tiny set for `kTinyVersion` and the full set for any other mode.
    static void setIsFullVersion(int mode);
    static int getFullVersion();
    static void setIsTinyRes(bool tiny);
    static bool isTinyRes();

    /// Looks at the list in use, "res/update_version.txt" in the writable root, whatever `name` says.
    static int isTinyConfigFile(std::string name);

    /// Whether the tiny set is to be used. With a list in use, that decides. Otherwise the candidate list
    /// "res/update_version_b.txt" becomes the list in use if its packages fit the free space, and is deleted
    /// if they do not.
    static bool checkIsTinyRes();
};
