// The format of baked files. A type takes part by listing its members once, for both directions:
//
//   void Serialize(auto& archive) { archive(name, vertices, bounds); }
#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace kessfall {

template <class T, class Archive>
concept SerializesItself = requires(T value, Archive archive) {
  value.Serialize(archive);
};

/// Written as its bytes. Such a type must have no padding, or the same content would bake to different files.
template <class T, class Archive>
concept PlainBytes = std::is_trivially_destructible_v<T> && !std::is_pointer_v<T> && !SerializesItself<T, Archive>;

// Appends values to one string in the order given, without names or types, so the reader must ask
// for the same types in the same order. Numbers keep the byte order and layout of the machine that
// wrote them.
class BinaryWriter {
 public:
  template <class... Values>
  void operator()(const Values&... values) {
    (Write(values), ...);
  }

  std::string Take() { return std::move(bytes_); }

 private:
  template <class T>
  void Write(const T& value) {
    if constexpr (PlainBytes<T, BinaryWriter>) {
      bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
    } else {
      // Serialize serves both directions and so needn't be const; this writer takes what it is
      // handed by const reference.
      const_cast<T&>(value).Serialize(*this);
    }
  }

  void Write(const std::string& text) { Write(std::string_view(text)); }

  // The text "abc" becomes seven bytes: the count 3 in four, then the letters.
  void Write(std::string_view text) {
    Write(static_cast<uint32_t>(text.size()));
    bytes_ += text;
  }

  template <class T>
  void Write(const std::vector<T>& list) {
    Write(static_cast<uint32_t>(list.size()));
    if constexpr (PlainBytes<T, BinaryWriter>) {
      if (!list.empty()) bytes_.append(reinterpret_cast<const char*>(list.data()), list.size() * sizeof(T));
    } else {
      for (const T& element : list) Write(element);
    }
  }

  template <class Key, class Value, class Order>
  void Write(const std::map<Key, Value, Order>& map) {
    Write(static_cast<uint32_t>(map.size()));
    // Entries go out in the map's own order, not that of insertion, so the same content gives the
    // same bytes.
    for (const auto& [key, value] : map) (*this)(key, value);
  }

  std::string bytes_;
};

class BinaryReader {
 public:
  // Only a view is kept, so the bytes must outlive the reader.
  explicit BinaryReader(std::string_view bytes) : bytes_(bytes) {}

  template <class... Values>
  void operator()(Values&... values) {
    (Read(values), ...);
  }

 private:
  void Need(size_t size) const {
    if (size > bytes_.size()) throw std::runtime_error("the file is cut short");
  }

  // Checks before it copies, then drops what it has read from the front of the view, which is how
  // the position moves on.
  void ReadBytes(void* target, size_t size) {
    Need(size);
    if (size > 0) std::memcpy(target, bytes_.data(), size);
    bytes_.remove_prefix(size);
  }

  size_t ReadCount() {
    uint32_t count = 0;
    Read(count);
    // A count larger than the bytes left is refused before the caller makes room for it: 1000000
    // with 20 bytes to go throws here. This counts on each element taking at least one byte in the
    // file.
    Need(count);
    return count;
  }

  template <class T>
  void Read(T& value) {
    if constexpr (PlainBytes<T, BinaryReader>) {
      ReadBytes(&value, sizeof value);
    } else {
      value.Serialize(*this);
    }
  }

  void Read(std::string& text) {
    text.resize(ReadCount());
    ReadBytes(text.data(), text.size());
  }

  template <class T>
  void Read(std::vector<T>& list) {
    list.resize(ReadCount());
    if constexpr (PlainBytes<T, BinaryReader>) {
      // The count was checked as if elements were single bytes; this checks their full size, so
      // five floats need 20 bytes.
      ReadBytes(list.data(), list.size() * sizeof(T));
    } else {
      for (T& element : list) Read(element);
    }
  }

  template <class Key, class Value, class Order>
  void Read(std::map<Key, Value, Order>& map) {
    // The map isn't cleared first, so entries it already has stay; FromBytes starts from a new
    // value.
    for (size_t count = ReadCount(); count > 0; --count) {
      Key key;
      Read(key);
      Read(map[key]);
    }
  }

  std::string_view bytes_;
};

template <class T>
std::string ToBytes(const T& value) {
  BinaryWriter writer;
  writer(value);
  return writer.Take();
}

template <class T>
T FromBytes(std::string_view bytes) {
  T value;
  BinaryReader reader(bytes);
  reader(value);
  return value;
}

}  // namespace kessfall
