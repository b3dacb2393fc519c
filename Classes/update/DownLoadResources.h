#pragma once

// The start-up download manager. It fetches the package list, and then brings the start-up set onto the
// device: downloaded, or copied out of the application. The update scene creates it, and the scene that sees
// the packages mounted destroys it.

#include "Classes/update/packages/PackageDownloader.h"

namespace quivane {

class DownLoadResources final : public PackageDownloader {
public:
    /// The answers of `getNextScene`. Those from 0 up are game states.
    enum NextScene { kListRefused = -2, kStillWaiting = -1, kLoginScene = 1, kDownloadScene = 4 };

    /// Creating it requests the list.
    static DownLoadResources* getInstance(bool create);
    static void destroyInstance();
    /// For the shell: -1 while a manager has yet to mount its packages, else 1. Any thread may ask.
    static int getDownLoadState();

    // What the account service has said.

    /// Where the list is fetched from; while empty, where the archives are.
    static void setVersionAddress(std::string address) { m_pVersionAddress = std::move(address); }
    /// Whether the list must carry its markers.
    static void setIsCheckUpdate(bool check) { isCheckUpdateFile = check; }
    // Two switches of the store editions, which are only kept here.
    static void setPassCheck(int value) { passCheck_ = value; }
    static int getPassCheck() { return passCheck_; }
    static void setShowOption(int value) { showOption_ = value; }
    static int getShowOption() { return showOption_; }

    /// Whether the group is left for the in-game download.
    static bool isSilcedDownloadRes(const std::string& group);

    /// The flag is not used.
    void requestConfigFile(bool = true);
    /// Polled every frame until it names a scene. When nothing is missing, it mounts the packages itself.
    NextScene getNextScene();
    /// Reads the saved list, clears away what that does not name, and prepares the download. A list that is
    /// not sound is refused with nothing removed; one of a set that does not fit is fetched again for the
    /// tiny set.
    void initDownload();
    /// Whether the saved list is framed by its markers; the answer is kept as well.
    bool checkUpdateFile();

    void setDownLoadEvent(kDownloadResEvent event) override;
    /// What the present event is called on the screen. GL thread only.
    std::string getCurDownMsg() const;
    int getCopyingPercent() const;
    /// There is nothing to ask: the copy moves the event on by itself.
    bool isCopyAssFinish() const { return false; }

    void httpComplete(qv::NHttpResponse* response) override;
    void run(const std::string& name) override;

    /// The bundled packages do not fit, and the copy has not been started.
    std::atomic<bool> m_bCopyNoSpace = false;
    /// Their bytes.
    uint32_t m_nCopySize = 0;

private:
    enum class ListState { Awaited, Arrived, Refused };

    DownLoadResources();
    ~DownLoadResources() override;

    bool isWanted(const qv::DLoadData& package) const override { return !isSilcedDownloadRes(package.group); }
    bool checkFile(const std::string& path, int64_t size) const override;
    void onMounted() override;
    void onArchiveUnzipped(uint32_t done, uint32_t total) override;

    void chooseListFile();
    /// To `listUrl_`, saved into `listFile_`.
    void sendListRequest();
    NextScene mountOrDownload();
    void initCopy();
    void doCopying();

    /// The audio code cannot play from a package: the sounds that the mounted "/sound/soundlist.txt" names go
    /// into the writable root, unless they are there or among the assets at their listed size.
    static void processSoundFile();
    static bool isNeedCopySound(const std::string& name, int64_t size);
    static void copySoundData(const std::string& name);

    static inline std::string m_pVersionAddress;
    static inline bool isCheckUpdateFile = false;
    static inline int passCheck_ = 1;
    static inline int showOption_ = 1;

    /// The choice between the full and the tiny set is still open. Each manager opens it again.
    static inline bool checkResConfig = true;

    std::atomic<ListState> listState_ = ListState::Awaited;
    /// The last marker test passed.
    std::atomic<bool> listMarker_ = false;
    /// Where the running list request asks, and where it saves the list.
    std::string listUrl_;
    std::string listFile_;

    /// The last event that has a message.
    std::atomic<kDownloadResEvent> announced_ = kDownloadResNone;

    std::vector<std::string> copyList_;
    std::atomic<int64_t> copiedBytes_ = 0;
};

} // namespace quivane
