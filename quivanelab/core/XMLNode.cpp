#include "quivanelab/core/XMLNode.h"

#include "quivanelab/core/Strings.h"
#include "quivanelab/file/LoadData.h"

#include <tinyxml.h>

#include <algorithm>
#include <iterator>

namespace qv {
namespace {

/// TinyXML steps over a whole UTF-8 sequence without looking, so a text that is cut inside one needs this
/// many zero bytes after it.
constexpr size_t kParserOverrun = 4;

size_t countAttributes(const TiXmlElement& element) {
    size_t count = 0;
    for (const TiXmlAttribute* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next())
        ++count;
    return count;
}

std::unique_ptr<XMLNode> convert(const TiXmlElement& element) {
    auto node = std::make_unique<XMLNode>(element.Value());
    node->reserveAttributes(countAttributes(element));
    for (const TiXmlAttribute* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next())
        node->setAttribute(attribute->Name(), attribute->Value());
    if (const char* text = element.GetText())
        node->setValue(text);
    for (const TiXmlElement* child = element.FirstChildElement(); child; child = child->NextSiblingElement())
        node->addChild(convert(*child));
    return node;
}

} // namespace

std::unique_ptr<XMLNode> XMLNode::parseFromBuffer(const char* text) {
    return text ? parseFromText(text) : nullptr;
}

std::unique_ptr<XMLNode> XMLNode::parseFromText(std::string_view text) {
    std::string terminated(text.size() + kParserOverrun, '\0');
    text.copy(terminated.data(), text.size());
    TiXmlDocument document;
    document.Parse(terminated.c_str());
    const TiXmlElement* root = document.RootElement();
    return root ? convert(*root) : nullptr;
}

std::unique_ptr<XMLNode> XMLNode::parseFromFile(std::string_view path) {
    const FileData file = loadData(path);
    return file ? parseFromText(file.text()) : nullptr;
}

XMLNode::XMLNode(std::string name) : name_(std::move(name)) {}

XMLNode::~XMLNode() = default;

XMLNode* XMLNode::findChild(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name)
            return child.get();
    }
    return nullptr;
}

XMLNode* XMLNode::addChild(std::unique_ptr<XMLNode> child) {
    child->parent_ = this;
    return children_.emplace_back(std::move(child)).get();
}

int32_t XMLNode::getValueAsInt() const {
    return stringToInt(value_);
}

float XMLNode::getValueAsFloat() const {
    return stringToFloat(value_);
}

bool XMLNode::getValueAsBool() const {
    return stringToBool(value_);
}

uint32_t XMLNode::getValueAsHexU32() const {
    return stringHexToU32(value_);
}

uint64_t XMLNode::getValueAsU64() const {
    uint64_t number = 0;
    return stringToU64(value_, &number) ? number : 0;
}

XMLNode::Attributes XMLNode::attributes() const {
    if (!readWhileAbsent_)
        return attributes_;
    Attributes all;
    all.reserve(attributes_.size() + readWhileAbsent_->size());
    std::ranges::merge(attributes_, *readWhileAbsent_, std::back_inserter(all),
                       [](const auto& left, const auto& right) { return left.first < right.first; });
    return all;
}

const std::string* XMLNode::findAttribute(std::string_view name) const {
    const auto found =
        std::ranges::lower_bound(attributes_, name, std::less<>(), &Attributes::value_type::first);
    if (found != attributes_.end() && found->first == name)
        return &found->second;
    if (!readWhileAbsent_)
        return nullptr;
    const auto added = readWhileAbsent_->find(name);
    return added != readWhileAbsent_->end() ? &added->second : nullptr;
}

bool XMLNode::isAttribute(std::string_view name) const {
    return findAttribute(name) != nullptr;
}

void XMLNode::setAttribute(std::string name, std::string value) {
    if (readWhileAbsent_)
        readWhileAbsent_->erase(name);
    const auto found =
        std::ranges::lower_bound(attributes_, name, std::less<>(), &Attributes::value_type::first);
    if (found != attributes_.end() && found->first == name)
        found->second = std::move(value);
    else
        attributes_.emplace(found, std::move(name), std::move(value));
}

const std::string& XMLNode::getAttribute(std::string_view name) const {
    if (const std::string* found = findAttribute(name))
        return *found;
    if (!readWhileAbsent_)
        readWhileAbsent_ = std::make_unique<std::map<std::string, std::string, std::less<>>>();
    return readWhileAbsent_->try_emplace(std::string(name)).first->second;
}

int32_t XMLNode::getAttributeAsInt(std::string_view name) const {
    return stringToInt(getAttribute(name));
}

float XMLNode::getAttributeAsFloat(std::string_view name) const {
    return stringToFloat(getAttribute(name));
}

bool XMLNode::getAttributeAsBool(std::string_view name) const {
    return stringToBool(getAttribute(name));
}

uint32_t XMLNode::getAttributeAsHexU32(std::string_view name) const {
    return stringHexToU32(getAttribute(name));
}

std::string XMLNode::toString() const {
    std::string text;
    getString(text, 0);
    return text;
}

void XMLNode::getString(std::string& out, int depth) const {
    const std::string indent(depth, '\t');
    out += indent + "<" + name_;
    for (const auto& [name, value] : attributes())
        out += " " + name + "=\"" + value + "\"";
    out += ">\n";
    if (!value_.empty())
        out += indent + "\t" + value_ + "\n";
    for (const auto& child : children_)
        child->getString(out, depth + 1);
    out += indent + "</" + name_ + ">\n";
}

} // namespace qv
