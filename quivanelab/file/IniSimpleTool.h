// Ini documents in UTF-8, parsed by SimpleIni. They load through the framework's loaders and save under the
// writable root.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class IniDocument {
public:
    /// SimpleIni's result codes; failures are negative.
    enum Result : int { kOk = 0, kUpdated = 1, kInserted = 2, kFailed = -1, kNoMemory = -2, kFileError = -3 };

    IniDocument(IniDocument&&) noexcept;
    IniDocument& operator=(IniDocument&&) noexcept;
    virtual ~IniDocument();

    /// Parses text into the document, on top of what it already holds.
    int LoadData(std::string_view text);
    void Reset();

    /// The text lives as long as the document holds that value.
    const char* GetValue(const std::string& section, const std::string& key,
                         const char* defaultValue = nullptr) const;
    /// Decimal, or hexadecimal after "0x"; the default when the value is missing or not a number.
    int32_t GetLongValue(const std::string& section, const std::string& key, int32_t defaultValue = 0) const;
    double GetDoubleValue(const std::string& section, const std::string& key, double defaultValue = 0) const;
    bool GetBoolValue(const std::string& section, const std::string& key, bool defaultValue = false) const;

    /// The number of keys, or -1 when there is no such section.
    int GetSectionSize(const std::string& section) const;
    bool hasSection(const std::string& section) const { return GetSectionSize(section) >= 0; }
    // Sorted by name, not in the order of the file.
    std::vector<std::string> GetAllSections() const;
    std::vector<std::string> GetAllKeys(const std::string& section) const;

    int SetValue(const std::string& section, const std::string& key, const std::string& value);
    int SetLongValue(const std::string& section, const std::string& key, int32_t value);
    int SetDoubleValue(const std::string& section, const std::string& key, double value);
    int SetBoolValue(const std::string& section, const std::string& key, bool value);

protected:
    enum class Names { IgnoreCase, MatchCase };

    explicit IniDocument(Names names);

    /// Writes the document to a file under the writable root; `addSignature` writes a byte-order mark.
    int saveUnderRoot(std::string_view relativePath, bool addSignature) const;

private:
    struct Parser;
    std::unique_ptr<Parser> parser_;
};

/// The usual document: section and key names ignore case.
class IniSimpleToolA : public IniDocument {
public:
    IniSimpleToolA() : IniDocument(Names::IgnoreCase) {}

    /// Takes a scheme path. `kOk`, or `kFileError` with the document unchanged when it is missing or empty.
    int LoadFile(std::string_view path);
    /// Saves under the writable root; `addSignature` writes a byte-order mark.
    int SaveFile(std::string_view relativePath, bool addSignature) const {
        return saveUnderRoot(relativePath, addSignature);
    }

    /// A missing value reads as "[section-key]".
    std::string GetString(const std::string& section, const std::string& key) const;
    /// A missing value reads as the default, or as the empty text when that is null.
    std::string GetString(const std::string& section, const std::string& key, const char* defaultValue) const;
};

/// A document whose names match case.
class IniSimpleToolCaseA : public IniDocument {
public:
    IniSimpleToolCaseA() : IniDocument(Names::MatchCase) {}

    /// Takes a path without a scheme, among the assets or else under the writable root.
    int LoadFile(std::string_view path);
    int SaveFile(std::string_view relativePath, bool addSignature) const {
        return saveUnderRoot(relativePath, addSignature);
    }

    /// A missing value reads as a "Not Find" note naming the key.
    std::string GetString(const std::string& section, const std::string& key) const;
};

} // namespace qv
