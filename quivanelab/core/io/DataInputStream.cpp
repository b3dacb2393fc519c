#include "quivanelab/core/io/DataInputStream.h"

#include "quivanelab/core/io/IODeserialize.h"

namespace qv {

void DataInputStream::set(std::span<const uint8_t> bytes) {
    length_ = static_cast<int>(bytes.size());
    setBuffer(bytes.data(), 0);
}

void DataInputStream::set(FileData data) {
    owned_ = std::move(data);
    set(owned_.bytes());
}

void DataInputStream::setBuffer(const uint8_t* data, int offset) {
    input_ = ByteArrayInputStream(data, length_);
    input_.position(offset);
}

bool DataInputStream::readBoolean() {
    return BigIODeserialize::getBool(&input_);
}

int8_t DataInputStream::readByte() {
    return BigIODeserialize::getS8(&input_);
}

uint8_t DataInputStream::readUnsignedByte() {
    return BigIODeserialize::getUB8(&input_);
}

int16_t DataInputStream::readShort() {
    return BigIODeserialize::getS16(&input_);
}

uint16_t DataInputStream::readUnsignedShort() {
    return BigIODeserialize::getU16(&input_);
}

char16_t DataInputStream::readChar() {
    return BigIODeserialize::getU16(&input_);
}

int32_t DataInputStream::readInt() {
    return BigIODeserialize::getS32(&input_);
}

int64_t DataInputStream::readLong() {
    return BigIODeserialize::getS64(&input_);
}

std::string DataInputStream::readUTF() {
    return BigIODeserialize::getString(&input_);
}

void DataInputStream::skip(int count) {
    input_.skip(count);
}

void DataInputStream::read(char* out, int count) {
    read(out, 0, count);
}

int DataInputStream::read(char* out, int offset, int count) {
    if (!out || offset < 0 || count < 0)
        return -1;
    return input_.read(out + offset, count);
}

} // namespace qv
