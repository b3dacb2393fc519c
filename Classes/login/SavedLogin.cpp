#include "Classes/login/SavedLogin.h"

#include "Classes/login/LoginData.h"
#include "engine/platform/Host.h"
#include "quivanelab/core/io/ByteOrder.h"
#include "quivanelab/file/FileControl.h"

#include <algorithm>
#include <array>

namespace quivane {

namespace {

constexpr std::string_view kFileName = "userLogin.dat";
constexpr const char* kPasswordEntry = "savedLogin.password";

// The layout of the file. Numbers are little-endian, texts are padded with zeros, and the rest is zero.
using Record = std::array<uint8_t, 184>;

struct TextField {
    size_t offset;
    size_t width;
};

constexpr TextField kAccount{0, 64};
constexpr TextField kPlainPassword{64, 30}; ///< Filled only in the files of earlier builds.
constexpr TextField kZoneName{94, 62};
constexpr size_t kZoneId = 156;
constexpr size_t kServerId = 160;
constexpr size_t kRoleId = 164;
constexpr size_t kAreaId = 168;
constexpr size_t kRoleIndex = 172;
constexpr size_t kPicId = 176;
constexpr size_t kEnteredGame = 180;
/// The record's `passwordForm` byte: where the password is kept.
constexpr size_t kPasswordForm = 181;

enum PasswordForm : uint8_t { kInFile = 0, kInProtectedStore = 1 };

std::string textAt(const Record& record, TextField field) {
    const auto start = record.begin() + field.offset;
    return {start, std::find(start, start + field.width, 0)};
}

void putText(Record& record, TextField field, std::string_view text) {
    std::ranges::copy(text.substr(0, field.width - 1), record.begin() + field.offset);
}

int32_t numberAt(const Record& record, size_t offset) {
    return static_cast<int32_t>(qv::ConvertBytesToU32(&record[offset]));
}

void putNumber(Record& record, size_t offset, uint32_t number) {
    qv::ConvertU32ToBytes(number, &record[offset]);
}

std::string passwordOf(const Record& record) {
    if (record[kPasswordForm] == kInFile)
        return textAt(record, kPlainPassword);
    return engine::Host::current().loadSecret(kPasswordEntry).value_or("");
}

/// Stores `password`. Failing that it removes the entry, so that no account is left with another's password.
bool storePassword(const std::string& password) {
    if (engine::Host::current().storeSecret(kPasswordEntry, password))
        return true;
    engine::Host::current().storeSecret(kPasswordEntry, "");
    return false;
}

} // namespace

bool hasSavedLogin() {
    const qv::ScopedUserLocation location(qv::eDirectoryLocation::Documents);
    return qv::FileControl::isFileOrDirExist(kFileName, qv::FileLocation::Writable);
}

bool loadSavedLogin(LoginData& login) {
    const qv::ScopedUserLocation location(qv::eDirectoryLocation::Documents);
    auto file = qv::FileControl::createFileControl(kFileName, "rb");
    if (!file)
        file = qv::FileControl::createFileControl(kFileName, "rb");
    if (!file)
        return false;

    // What a short file lacks reads as zeros.
    Record record{};
    file->getData(record.data(), record.size());
    login.account = textAt(record, kAccount);
    login.password = passwordOf(record);
    login.zoneName = textAt(record, kZoneName);
    login.zoneId = numberAt(record, kZoneId);
    login.serverId = numberAt(record, kServerId);
    login.roleId = static_cast<uint32_t>(numberAt(record, kRoleId));
    login.areaId = numberAt(record, kAreaId);
    login.roleIndex = record[kRoleIndex];
    login.lastPicId = numberAt(record, kPicId);
    login.enteredGame = record[kEnteredGame];
    return true;
}

bool saveLogin(const LoginData& login, std::string_view account) {
    Record record{};
    putText(record, kAccount, account);
    putText(record, kZoneName, login.zoneName);
    putNumber(record, kZoneId, login.zoneId);
    putNumber(record, kServerId, login.serverId);
    putNumber(record, kRoleId, login.roleId);
    putNumber(record, kAreaId, login.areaId);
    record[kRoleIndex] = login.roleIndex;
    putNumber(record, kPicId, login.picId);
    record[kEnteredGame] = login.enteredGame;
    record[kPasswordForm] = kInProtectedStore;

    const qv::ScopedUserLocation location(qv::eDirectoryLocation::Documents);
    return qv::FileControl::saveDataToFile(kFileName, record.data(), record.size(), false) == record.size() &&
           storePassword(login.password);
}

} // namespace quivane
