#include "TXLibrary/storage/XmlStoreFile.h"

#include <libxml/SAX2.h>
#include <libxml/chvalid.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>
#include <libxml/valid.h>
#include <libxml/xmlstring.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <string_view>
#include <unordered_map>

#include "engine/graphics/Utf8.h"
#include "engine/platform/FileIdentity.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/ui/Utf8Text.h"

namespace txxml {
namespace {

constexpr const char* kLogTag = "TXXMLDatabase";

const xmlChar* xml(const char* text) {
  return reinterpret_cast<const xmlChar*>(text);
}
const char* text(const xmlChar* xmlText) {
  return reinterpret_cast<const char*>(xmlText);
}

struct DocumentFree {
  void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};
using Document = std::unique_ptr<xmlDoc, DocumentFree>;

struct ParserFree {
  void operator()(xmlParserCtxt* context) const { xmlFreeParserCtxt(context); }
};

void ignoreLibxmlMessage(void*, const char*, ...) {}

// libxml2 prints some messages on standard error whatever the parse options say; the store logs
// one line of its own instead.
class QuietLibxml {
 public:
  QuietLibxml() : context_(xmlGenericErrorContext), handler_(xmlGenericError) {
    xmlSetGenericErrorFunc(nullptr, ignoreLibxmlMessage);
  }
  ~QuietLibxml() { xmlSetGenericErrorFunc(context_, handler_); }
  QuietLibxml(const QuietLibxml&) = delete;
  QuietLibxml& operator=(const QuietLibxml&) = delete;

 private:
  void* context_;
  xmlGenericErrorFunc handler_;
};

// Logs a line once per process: a store is read at every check of a friend, and one line tells
// the reason as well as ten thousand.
void logOnce(eng::LogPriority priority, const std::string& line) {
  static std::set<std::string> logged;
  if (logged.insert(line).second) eng::logMessage(priority, kLogTag, line);
}

enum class StoreState {
  Unreadable,    // the file cannot be read as a store: never replaced
  BeyondLimits,  // well-formed, perhaps, but past what is read whole: never replaced
  Damaged,       // recovered: the next write keeps what could be read
  WellFormed,
};

struct ParsedStore {
  StoreState state = StoreState::Unreadable;
  Document document;
};

// What the parse learnt beside the document: whether it stopped at a limit, and why.
struct ParseLimits {
  std::string reachedLimit;
  std::size_t declaredAttributes = 0;
};

ParseLimits& limitsOf(void* parserContext) {
  return *static_cast<ParseLimits*>(static_cast<xmlParserCtxt*>(parserContext)->_private);
}

// libxml2 stops at its limits for what a store holds (a name over XML_MAX_NAME_LENGTH bytes) with
// this code, and at running out of memory; the file itself may be intact.
void noteLimitErrors(void* parserContext, xmlErrorPtr error) {
  if (!error) return;
  if (error->code == XML_ERR_NO_MEMORY || error->code == XML_ERR_NAME_TOO_LONG) {
    limitsOf(parserContext).reachedLimit =
        "a key over " + std::to_string(XML_MAX_NAME_LENGTH) + " bytes, or more than memory holds";
  }
}

// libxml2 checks every element's attributes, declared defaults among them, against each other:
// a few hundred thousand cost minutes. The store writes none; a declaration past the bound stops
// the parse before any element meets it.
void countDeclaredAttribute(void* parserContext, const xmlChar* element, const xmlChar* name, int type,
                            int def, const xmlChar* defaultValue, xmlEnumerationPtr values) {
  auto* context = static_cast<xmlParserCtxt*>(parserContext);
  if (++limitsOf(context).declaredAttributes > kMaxAttributes) {
    limitsOf(context).reachedLimit = "more than " + std::to_string(kMaxAttributes) + " declared attributes";
    xmlFreeEnumeration(values);
    xmlStopParser(context);
    return;
  }
  xmlSAX2AttributeDecl(context, element, name, type, def, defaultValue, values);
}

// What libxml2 reads through its own file reader: gzip and xz files are decompressed on the fly.
bool isCompressed(const std::string& bytes) {
  using namespace std::string_view_literals;
  constexpr std::string_view kGzipMagic = "\x1F\x8B"sv;
  constexpr std::string_view kXzMagic = "\xFD\x37zXZ\0"sv;  // \x37 is '7': "\xFD7" would be one escape
  return bytes.starts_with(kGzipMagic) || bytes.starts_with(kXzMagic);
}

// The most attributes one tag holds, counted without parsing: the '=' signs outside quotes between
// a '<' and its '>'. Comments, processing instructions and character data are skipped whole.
std::size_t mostAttributesInATag(const std::string& bytes) {
  std::size_t most = 0;
  std::size_t inTag = 0;
  bool tag = false;
  char quote = 0;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    const char c = bytes[at];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '<') {
      const std::string_view rest = std::string_view(bytes).substr(at);
      const char* end = rest.starts_with("<!--")        ? "-->"
                        : rest.starts_with("<?")        ? "?>"
                        : rest.starts_with("<![CDATA[") ? "]]>"
                                                        : nullptr;
      if (end) {
        at = bytes.find(end, at + 2);
        if (at == std::string::npos) break;
        continue;
      }
      tag = true;
      inTag = 0;
    } else if (tag && (c == '"' || c == '\'')) {
      quote = c;
    } else if (tag && c == '=') {
      most = std::max(most, ++inTag);
    } else if (c == '>') {
      tag = false;
    }
  }
  return most;
}

// Why the bytes are not read as a store at all, or empty when they are.
std::string refusal(const std::string& bytes) {
  if (isCompressed(bytes)) return "compressed, and the store is plain text";
  if (mostAttributesInATag(bytes) > kMaxAttributes) {
    return "a tag with more than " + std::to_string(kMaxAttributes) + " attributes";
  }
  return {};
}

std::size_t storeReads = 0;

ParsedStore parseStore(const std::string& path) {
  ++storeReads;
  ParsedStore parsed;
  std::string bytes;
  std::string why;
  if (!eng::FileUtils::readFile(path, bytes, kMaxStoreBytes, &why) || !(why = refusal(bytes)).empty()) {
    logOnce(eng::LogPriority::Warn,
            "cannot read " + path + " (" + why + "); it is left as it is and friend choices are not stored");
    return parsed;
  }
  QuietLibxml quiet;
  const std::unique_ptr<xmlParserCtxt, ParserFree> context(xmlNewParserCtxt());
  if (!context) {
    // Not the file's fault: treat it as unreadable so that no write replaces it.
    eng::logMessage(eng::LogPriority::Error, kLogTag, "libxml2 cannot make a parser");
    return parsed;
  }
  ParseLimits limits;
  context->_private = &limits;
  context->sax->serror = noteLimitErrors;
  context->sax->attributeDecl = countDeclaredAttribute;
  // Read from memory, never through libxml2's file reader, which decompresses. The store is UTF-8
  // whatever its declaration says (a byte-order mark still counts): reading it in a declared
  // encoding would save it in one that the next read takes for damage. No network; entities stay
  // references (contentOf does not expand them).
  const int options =
      XML_PARSE_RECOVER | XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_IGNORE_ENC;
  parsed.document.reset(xmlCtxtReadMemory(context.get(), bytes.data(), static_cast<int>(bytes.size()),
                                          path.c_str(), nullptr, options));
  if (!limits.reachedLimit.empty()) {
    parsed.state = StoreState::BeyondLimits;
    logOnce(eng::LogPriority::Error, path + " holds more than the store reads (" + limits.reachedLimit +
                                         "); reading what comes before it, the file is left as it is");
  } else if (parsed.document && context->wellFormed) {
    parsed.state = StoreState::WellFormed;
  } else {
    parsed.state = StoreState::Damaged;
    logOnce(eng::LogPriority::Warn, "damaged store file, reading what remains: " + path);
  }
  return parsed;
}

xmlNode* rootOf(const Document& document) {
  return document ? xmlDocGetRootElement(document.get()) : nullptr;
}

xmlNode* findElement(xmlNode* root, const char* key) {
  for (xmlNode* child = root ? root->children : nullptr; child; child = child->next) {
    if (child->type == XML_ELEMENT_NODE && xmlStrcmp(child->name, xml(key)) == 0) return child;
  }
  return nullptr;
}

// The text inside the element. Entity references add nothing: expanding them is how a few
// kilobytes of declarations become gigabytes of text at every read.
std::string contentOf(const xmlNode* element, const std::string& path) {
  std::string result;
  bool skippedReference = false;
  const xmlNode* node = element->children;
  while (node && node != element) {
    if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) {
      if (node->content) result += text(node->content);
    } else if (node->type == XML_ENTITY_REF_NODE) {
      skippedReference = true;
    }
    if (node->type == XML_ELEMENT_NODE && node->children) {
      node = node->children;
      continue;
    }
    while (node != element && !node->next) node = node->parent;
    if (node != element) node = node->next;
  }
  if (skippedReference) {
    logOnce(eng::LogPriority::Warn,
            "entity references in " + path + " are not expanded (key " + text(element->name) + ")");
  }
  return result;
}

// Well-formed UTF-8 made only of characters XML 1.0 allows, so the saved file parses again. The
// engine checks the UTF-8: libxml2 2.9 lets stray continuation bytes and overlong forms by.
bool isStorableText(const std::string& value) {
  static_assert(kMaxStoreBytes < XML_MAX_TEXT_LENGTH && kMaxStoreBytes < INT_MAX, "libxml2 reads it whole");
  if (value.size() > kMaxStoreBytes) return false;  // the next read would refuse the file
  if (!eng::isWellFormedUtf8(value)) return false;
  for (const char32_t character : eng::decodeUtf8(value)) {
    if (!xmlIsCharQ(static_cast<int>(character))) return false;
  }
  return true;
}

// xmlValidateNameValue alone lets bytes that are no UTF-8 through.
bool isXmlName(const char* name) {
  return name && *name && std::strlen(name) <= XML_MAX_NAME_LENGTH && isStorableText(name) &&
         xmlValidateNameValue(xml(name)) == 1;
}

// A key as a log line shows it: the first 100 bytes.
std::string shown(const char* key) {
  const std::string text = key ? key : "";
  return text.size() > 100 ? text.substr(0, 100) + "..." : text;
}

bool isValidKey(const char* key) {
  if (isXmlName(key)) return true;
  eng::logMessage(eng::LogPriority::Warn, kLogTag,
                  "refused a key that is not an XML name of at most " + std::to_string(XML_MAX_NAME_LENGTH) +
                      " bytes: \"" + shown(key) + "\"");
  return false;
}

Document newStoreDocument() {
  Document document(xmlNewDoc(xml("1.0")));
  if (!document) return document;
  xmlNode* root = xmlNewDocNode(document.get(), nullptr, xml(kRootName), nullptr);
  if (!root) return nullptr;
  xmlDocSetRootElement(document.get(), root);
  return document;
}

// Text nodes are made directly, never through xmlNodeSetContent, which would take "&" as the
// start of an entity reference.
void setElementText(xmlDoc* document, xmlNode* element, const std::string& value) {
  while (element->children) {
    xmlNode* child = element->children;
    xmlUnlinkNode(child);
    xmlFreeNode(child);
  }
  xmlAddChild(element, xmlNewDocTextLen(document, xml(value.c_str()), static_cast<int>(value.size())));
}

void appendElement(xmlDoc* document, xmlNode* root, const char* key, const std::string& value) {
  xmlNode* element = xmlNewDocNode(document, nullptr, xml(key), nullptr);
  if (!element) return;
  setElementText(document, element, value);
  xmlAddChild(root, element);
}

void putValue(xmlDoc* document, xmlNode* root, const char* key, const std::string& value) {
  if (xmlNode* element = findElement(root, key)) {
    setElementText(document, element, value);
  } else {
    appendElement(document, root, key, value);
  }
}

// A fresh store with the first readable occurrence of every well-named key of a damaged root.
Document salvagedStore(xmlNode* damagedRoot, const std::string& path) {
  Document store = newStoreDocument();
  if (!store) return store;
  xmlNode* root = xmlDocGetRootElement(store.get());
  std::set<std::string> seen;
  std::size_t dropped = 0;
  for (xmlNode* child = damagedRoot ? damagedRoot->children : nullptr; child; child = child->next) {
    if (child->type != XML_ELEMENT_NODE) continue;
    const std::string value = contentOf(child, path);
    if (!isXmlName(text(child->name)) || !isStorableText(value)) {
      ++dropped;
      continue;
    }
    if (seen.insert(text(child->name)).second) appendElement(store.get(), root, text(child->name), value);
  }
  eng::logMessage(eng::LogPriority::Warn, kLogTag,
                  "rewriting the damaged store with " + std::to_string(seen.size()) + " readable entries (" +
                      std::to_string(dropped) + " unreadable dropped)");
  return store;
}

// The values of the last store read, first occurrence of each key, kept while the file stays the
// same: a start checks every friend, and the file is parsed once per change rather than per check.
struct ReadValues {
  std::string path;
  std::optional<eng::FileIdentity> identity;  // none: read again at the next call
  std::unordered_map<std::string, std::string> values;
};

std::optional<ReadValues>& lastRead() {
  static std::optional<ReadValues> read;
  return read;
}

void forgetReadValues() {
  lastRead().reset();
}

const std::unordered_map<std::string, std::string>* readValues(const std::string& path) {
  std::optional<ReadValues>& read = lastRead();
  const std::optional<eng::FileIdentity> identity = eng::FileIdentity::of(path);
  if (read && read->path == path && read->identity && read->identity == identity) return &read->values;
  read.reset();
  const ParsedStore parsed = parseStore(path);
  if (parsed.state == StoreState::Unreadable) return nullptr;
  read = ReadValues{path, identity, {}};
  xmlNode* root = rootOf(parsed.document);
  for (xmlNode* child = root ? root->children : nullptr; child; child = child->next) {
    if (child->type == XML_ELEMENT_NODE) read->values.try_emplace(text(child->name), contentOf(child, path));
  }
  return &read->values;
}

// A store read from a file is written in UTF-8 and says so, whatever encoding it declared; a
// fresh one gets the plain declaration.
bool saveDocument(xmlDoc* document, const std::string& path, bool declareUtf8) {
  xmlChar* memory = nullptr;
  int size = 0;
  xmlDocDumpMemoryEnc(document, &memory, &size, declareUtf8 ? "utf-8" : nullptr);
  if (!memory) {
    eng::logMessage(eng::LogPriority::Error, kLogTag, "cannot serialise the store");
    return false;
  }
  const std::string data(text(memory), static_cast<std::size_t>(size));
  xmlFree(memory);
  if (data.size() > kMaxStoreBytes) {
    eng::logMessage(eng::LogPriority::Warn, kLogTag,
                    "the store would grow past " + std::to_string(kMaxStoreBytes) +
                        " bytes, more than it reads; the change is not written");
    return false;
  }
  forgetReadValues();
  return eng::FileUtils::writeFileAtomically(path, data);
}

}  // namespace

bool createStoreFile(const std::string& path) {
  const Document document = newStoreDocument();
  return document && saveDocument(document.get(), path, false);
}

std::optional<std::string> getValueForKey(const std::string& path, const char* key) {
  if (!isValidKey(key)) return std::nullopt;
  const auto* values = readValues(path);
  if (!values) return std::nullopt;
  const auto found = values->find(key);
  if (found == values->end()) return std::nullopt;
  return found->second;
}

std::vector<std::optional<std::string>> getValuesForKeys(const std::string& path,
                                                         const std::vector<std::string>& keys) {
  std::vector<std::optional<std::string>> values(keys.size());
  const auto* read = readValues(path);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (!isValidKey(keys[i].c_str()) || !read) continue;
    const auto found = read->find(keys[i]);
    if (found != read->end()) values[i] = found->second;
  }
  return values;
}

void setValueForKey(const std::string& path, const char* key, const std::string& value) {
  if (!isValidKey(key)) return;
  if (!isStorableText(value)) {
    eng::logMessage(eng::LogPriority::Warn, kLogTag,
                    "refused a value that is not XML text of at most " + std::to_string(kMaxStoreBytes) +
                        " bytes for key " + shown(key));
    return;
  }
  ParsedStore parsed = parseStore(path);
  if (parsed.state == StoreState::Unreadable || parsed.state == StoreState::BeyondLimits) return;
  // Writing a recovered document back could keep what made it unreadable; start clean instead.
  Document document = parsed.state == StoreState::WellFormed ? std::move(parsed.document)
                                                             : salvagedStore(rootOf(parsed.document), path);
  xmlNode* root = rootOf(document);
  if (!root) return;
  putValue(document.get(), root, key, value);
  saveDocument(document.get(), path, true);
}

std::size_t storeReadsForTesting() {
  return storeReads;
}

bool isPresent(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

}  // namespace txxml
