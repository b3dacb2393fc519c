#pragma once

// One request for `NHttpClient`: where it goes, what it posts, and whether the answer is kept in memory or
// written to a file.

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class NHttpListener;

class NHttpRequest {
public:
    static constexpr uint16_t kDefaultPort = 80;

    enum class HttpRequestType {
        Head = 0,  ///< The headers alone; follows redirects.
        Get = 1,   ///< Follows redirects, and can resume a file.
        Post = 2,  ///< The request data, or a multipart form when there are form groups.
        Plain = 3, ///< A GET that follows no redirects.
    };

    /// libcurl's form options, by its numbers.
    enum class FormOption : int16_t {
        CopyName = 1,
        PtrName = 2,
        NameLength = 3,
        CopyContents = 4,
        PtrContents = 5,
        ContentsLength = 6,
        FileContent = 7,
        Array = 8,
        File = 10,
        Buffer = 11,
        BufferPtr = 12,
        BufferLength = 13,
        ContentType = 14,
        ContentHeader = 15,
        FileName = 16,
        Stream = 19,
    };

    /// One option of one part of a multipart form.
    struct FormOptValue {
        enum class Kind { Text, Pointer, Number, Unknown };

        /// Copies `value` for an option that takes a text, and borrows it, until the request is complete, for
        /// one that takes a pointer.
        FormOptValue(FormOption option, const char* value);
        FormOptValue(FormOption option, long value) : option(option), number(value) {}

        /// Which of the three values the option takes.
        Kind kind() const;

        FormOption option;
        std::string text;
        const void* pointer = nullptr;
        long number = -1;
    };

    using FormGroup = std::vector<FormOptValue>;

    /// Takes each block of the body in place of the client, as a libcurl write function does. Its last
    /// argument is the `NHttpResponse`.
    using WriteCallBack = size_t (*)(char* data, size_t size, size_t count, void* response);

    NHttpRequest() = default;
    virtual ~NHttpRequest();
    NHttpRequest(const NHttpRequest&) = delete;
    NHttpRequest& operator=(const NHttpRequest&) = delete;

    void setUrl(std::string_view url) { url_ = url; }
    const std::string& getUrl() const { return url_; }

    /// The port overrides one in the URL, unless it is 0.
    void setRequestPort(uint16_t port) { port_ = port; }
    uint16_t getRequestPort() const { return port_; }

    /// Sets the URL without its ":port", and the port from that, or to 80.
    void parseURL(std::string_view url);

    void setRequestType(HttpRequestType type) { type_ = type; }
    HttpRequestType getRequestType() const { return type_; }

    /// Who is told of this request. It must last until then, or call `NHttpClient::cancelRequests`.
    void setListener(NHttpListener* listener) { listener_ = listener; }
    NHttpListener* getListener() const { return listener_; }

    /// The sender's own tag.
    void setUserData(intptr_t tag) { userData_ = tag; }
    intptr_t getUserData() const { return userData_; }

    /// The body of a POST.
    void setRequestData(std::string_view data) { data_ = data; }
    const char* getRequestData() const { return data_.empty() ? nullptr : data_.data(); }
    uint32_t getRequestDataSize() const { return static_cast<uint32_t>(data_.size()); }

    /// Adds one part to the multipart form.
    void addFormData(FormGroup group) { formGroups_.push_back(std::move(group)); }
    const std::vector<FormGroup>& getFormOptValues() const { return formGroups_; }

    /// Notes `path` as the file name and, with `open`, sends the body to that file under the writable root.
    /// With `append` only what the file still lacks is asked for. If the file cannot be opened the result is
    /// false, and the request will fail.
    bool setResponseSavedFile(std::string_view path, bool append, bool open);
    const std::string& getFileName() const { return fileName_; }
    bool savesToFile() const { return savesToFile_; }
    std::FILE* getWriteFile() const { return file_; }

    /// Empties the open file and forgets the range, for a server that sends all of it again.
    bool restartWriteFile();

    /// False when buffered bytes could not be written.
    bool closeWriteFile();

    /// The offset at which a download resumes; 0 for none.
    uint32_t getRequestRange() const { return range_; }

    void setWriteCallBack(WriteCallBack write) { write_ = write; }
    WriteCallBack getWriteCallBack() const { return write_; }

    /// Whether the response keeps the first kilobyte of its headers.
    void setNoteHeadDatas(bool keep) { keepsHeaders_ = keep; }
    bool isNoteHeadDatas() const { return keepsHeaders_; }

    /// Whether a status of 400 or more ends the transfer before its body.
    void setFailLongErrorEnable(bool fail) { failsOnHttpError_ = fail; }
    bool isFailLongErrorEnable() const { return failsOnHttpError_; }

private:
    std::string url_;
    uint16_t port_ = kDefaultPort;
    HttpRequestType type_ = HttpRequestType::Plain;
    NHttpListener* listener_ = nullptr;
    intptr_t userData_ = 0;

    std::string data_;
    std::vector<FormGroup> formGroups_;

    std::string fileName_;
    std::FILE* file_ = nullptr;
    uint32_t range_ = 0;
    WriteCallBack write_ = nullptr;
    bool savesToFile_ = false;
    bool keepsHeaders_ = false;
    bool failsOnHttpError_ = true;
};

} // namespace qv
