#pragma once
// The file operations of the XML key-value store: one XML document whose root holds one element
// per key, named by the key, with the value as its text. Nothing is kept between calls.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace txxml {

inline constexpr const char* kRootName = "txdatabaseRoot";

// The largest store read or written, in bytes. The store holds one flag per friend, some 40 bytes
// each: the 10 000 friends a list brings at most take 400 kB, with ids ten times as long 2 MB.
inline constexpr std::size_t kMaxStoreBytes = 4 * 1024 * 1024;
// The most attributes one tag may hold or a store declare. The store writes none; libxml2 checks
// each element's against each other, which costs seconds at tens of thousands.
inline constexpr std::size_t kMaxAttributes = 256;
// Whether something is at path, readable or not.
bool isPresent(const std::string& path);

// Writes a store holding only the XML declaration and an empty root; false when not written.
bool createStoreFile(const std::string& path);

// The text of the first element named key under the root, or none when the file cannot be read,
// has no root, lacks the key, or the key is not a valid XML name. The file is read as the plain
// UTF-8 text the store writes (a UTF-16 byte-order mark aside) whatever encoding it declares; one
// that is not a plain file, is larger than kMaxStoreBytes, compressed or holds a tag of more than
// kMaxAttributes attributes is not read at all (one log line). A damaged file is read in recover
// mode: whatever libxml2 can still make of it counts. Entity references are not expanded. The
// values read are kept until the file changes (another file, size or time) or the store writes.
std::optional<std::string> getValueForKey(const std::string& path, const char* key);
// For each key, what getValueForKey gives, from one reading of the file.
std::vector<std::optional<std::string>> getValuesForKeys(const std::string& path,
                                                         const std::vector<std::string>& keys);

// Replaces the value of key, or appends it as the root's last element, and rewrites the file
// atomically in UTF-8 (a failed write leaves the old file as it was). Refused with a log line: a
// key that is not a valid XML name or longer than libxml2 reads (XML_MAX_NAME_LENGTH bytes), a
// value that is not UTF-8 text allowed in XML, a store that would grow past kMaxStoreBytes.
// A file that cannot be read, or holds more than libxml2 reads whole, is left alone (one log line
// says why); a damaged one is rewritten as a well-formed store holding the entries that could
// still be read plus this one.
void setValueForKey(const std::string& path, const char* key, const std::string& value);

// How often a store file has been read and parsed in this process. Tests only.
std::size_t storeReadsForTesting();

}  // namespace txxml
