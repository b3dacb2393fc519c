/*
 * Puts two SimpleIni parsers, one that ignores case in names and one that matches it, behind one
 * document type. The constructor picks the parser, and the document's operations reach it through
 * `Parser::apply`, so both kinds share their code. The two tool classes add how a file is found
 * and what a missing value reads as. Loading passes a file's bytes to `LoadData`; saving lets
 * SimpleIni write to the handle of a file control.
 */
#include "quivanelab/file/IniSimpleTool.h"

#include "quivanelab/core/StringFormat.h"
#include "quivanelab/file/FileControl.h"
#include "quivanelab/file/LoadData.h"

// Compiled here: Debian's prebuilt SimpleIni would bring ICU along for wide strings, which we do not use.
#define SI_IMPLEMENTATION
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <variant>

namespace qv {
namespace {

// Copies the text, since SimpleIni's entries only point into the document's storage and would
// dangle after a `Reset`.
template <class NameList> std::vector<std::string> namesOf(const NameList& entries) {
    std::vector<std::string> names;
    for (const auto& entry : entries)
        names.emplace_back(entry.pItem);
    return names;
}

} // namespace

struct IniDocument::Parser {
    // `std::visit` needs the operation to return the same type for both parsers. Const methods of
    // the document can call this because a `unique_ptr` does not pass its constness on.
    template <class Operation> auto apply(Operation operation) { return std::visit(operation, document); }

    // A new variant holds its first alternative, so names ignore case unless the constructor
    // replaces it.
    std::variant<CSimpleIniA, CSimpleIniCaseA> document;
};

IniDocument::IniDocument(Names names) : parser_(std::make_unique<Parser>()) {
    if (names == Names::MatchCase)
        parser_->document.emplace<CSimpleIniCaseA>();
    // Comes after the choice of parser, as `emplace` builds a new one without this setting, and
    // before any text, as SimpleIni ignores the call once it holds data.
    parser_->apply([](auto& ini) { ini.SetUnicode(); });
}

// The moves and the destructor are defined here because `Parser` is incomplete in the header. A
// moved-from document has no parser, so it may only be destroyed or assigned to.
IniDocument::IniDocument(IniDocument&&) noexcept = default;

IniDocument& IniDocument::operator=(IniDocument&&) noexcept = default;

IniDocument::~IniDocument() = default;

int IniDocument::LoadData(std::string_view text) {
    return parser_->apply([&](auto& ini) { return ini.LoadData(text.data(), text.size()); });
}

int IniDocument::saveUnderRoot(std::string_view relativePath, bool addSignature) const {
    const auto file = FileControl::createFileControl(relativePath, "wb");
    if (!file)
        return kFileError;
    const int result =
        parser_->apply([&](auto& ini) { return ini.SaveFile(file->getFileHandle(), addSignature); });
    // SimpleIni does not look at its writes: a full disk shows only at the flush.
    return file->refresh() ? result : kFileError;
}

void IniDocument::Reset() {
    parser_->apply([](auto& ini) { ini.Reset(); });
}

const char* IniDocument::GetValue(const std::string& section, const std::string& key,
                                  const char* defaultValue) const {
    return parser_->apply(
        [&](auto& ini) { return ini.GetValue(section.c_str(), key.c_str(), defaultValue); });
}

int32_t IniDocument::GetLongValue(const std::string& section, const std::string& key,
                                  int32_t defaultValue) const {
    return static_cast<int32_t>(parser_->apply(
        [&](auto& ini) { return ini.GetLongValue(section.c_str(), key.c_str(), defaultValue); }));
}

double IniDocument::GetDoubleValue(const std::string& section, const std::string& key,
                                   double defaultValue) const {
    return parser_->apply(
        [&](auto& ini) { return ini.GetDoubleValue(section.c_str(), key.c_str(), defaultValue); });
}

// SimpleIni goes by the first letters: "true", "yes", "1" and "on" are true, "false", "no", "0"
// and "off" are false, and other text gives the default.
bool IniDocument::GetBoolValue(const std::string& section, const std::string& key, bool defaultValue) const {
    return parser_->apply(
        [&](auto& ini) { return ini.GetBoolValue(section.c_str(), key.c_str(), defaultValue); });
}

int IniDocument::GetSectionSize(const std::string& section) const {
    return parser_->apply([&](auto& ini) { return ini.GetSectionSize(section.c_str()); });
}

std::vector<std::string> IniDocument::GetAllSections() const {
    // `TNamesDepend` belongs to each parser class, so the lambda names its parser's type and
    // returns plain strings.
    return parser_->apply([]<class Ini>(Ini& ini) {
        typename Ini::TNamesDepend sections;
        ini.GetAllSections(sections);
        return namesOf(sections);
    });
}

// An unknown section gives an empty list.
std::vector<std::string> IniDocument::GetAllKeys(const std::string& section) const {
    return parser_->apply([&]<class Ini>(Ini& ini) {
        typename Ini::TNamesDepend keys;
        ini.GetAllKeys(section.c_str(), keys);
        return namesOf(keys);
    });
}

int IniDocument::SetValue(const std::string& section, const std::string& key, const std::string& value) {
    return parser_->apply(
        [&](auto& ini) { return ini.SetValue(section.c_str(), key.c_str(), value.c_str()); });
}

int IniDocument::SetLongValue(const std::string& section, const std::string& key, int32_t value) {
    return SetValue(section, key, std::to_string(value));
}

// SimpleIni writes six decimals, so 0.1234567 is stored as "0.123457".
int IniDocument::SetDoubleValue(const std::string& section, const std::string& key, double value) {
    return parser_->apply([&](auto& ini) { return ini.SetDoubleValue(section.c_str(), key.c_str(), value); });
}

int IniDocument::SetBoolValue(const std::string& section, const std::string& key, bool value) {
    return SetValue(section, key, value ? "true" : "false");
}

int IniSimpleToolA::LoadFile(std::string_view path) {
    const FileData file = loadData(path);
    return file.length > 0 ? LoadData(file.text()) : kFileError;
}

// The null default tells a missing key from one with an empty value, which reads as empty text. A
// missing "title" in section "ui" gives "[ui-title]".
std::string IniSimpleToolA::GetString(const std::string& section, const std::string& key) const {
    const char* value = GetValue(section, key);
    return value ? value : stringFormat("[{0%s}-{1%s}]", section, key);
}

std::string IniSimpleToolA::GetString(const std::string& section, const std::string& key,
                                      const char* defaultValue) const {
    // A `std::string` cannot be built from null, so a null default is replaced before the look-up.
    return GetValue(section, key, defaultValue ? defaultValue : "");
}

// An empty file succeeds here and adds nothing, where `IniSimpleToolA` reports `kFileError`.
int IniSimpleToolCaseA::LoadFile(std::string_view path) {
    const auto file = FileControl::createFileControl(path, "rb", FileLocation::AssetsThenWritable);
    if (!file)
        return kFileError;
    // An empty file is an empty document, not a missing one.
    if (file->getFileSize() == 0)
        return LoadData({});
    const FileData content = file->takeFileData();
    return content ? LoadData(content.text()) : kFileError;
}

std::string IniSimpleToolCaseA::GetString(const std::string& section, const std::string& key) const {
    const char* value = GetValue(section, key);
    return value ? value : stringFormat("{Section: {0%s}, Key: {1%s} Not Find", section, key);
}

} // namespace qv
