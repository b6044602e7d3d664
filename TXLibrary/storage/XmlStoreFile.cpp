#include "TXLibrary/storage/XmlStoreFile.h"

#include <libxml/chvalid.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>
#include <libxml/valid.h>
#include <libxml/xmlstring.h>
#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>

#include "engine/graphics/Utf8.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/ui/Utf8Text.h"

namespace txxml {
namespace {

constexpr const char* kLogTag = "TXXMLDatabase";

const xmlChar* xml(const char* text) { return reinterpret_cast<const xmlChar*>(text); }
const char* text(const xmlChar* xmlText) { return reinterpret_cast<const char*>(xmlText); }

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
  Unreadable,    // the file cannot be opened: never replaced
  BeyondLimits,  // well-formed, perhaps, but past what libxml2 reads whole: never replaced
  Damaged,       // recovered: the next write keeps what could be read
  WellFormed,
};

struct ParsedStore {
  StoreState state = StoreState::Unreadable;
  Document document;
};

// libxml2 stops at its limits for what a store holds (a text over XML_MAX_TEXT_LENGTH bytes, a
// name over XML_MAX_NAME_LENGTH) with these codes, and at running out of memory; the file itself
// may be intact.
void noteLimitErrors(void* userData, xmlErrorPtr error) {
  if (!error) return;
  if (error->code == XML_ERR_NO_MEMORY || error->code == XML_ERR_NAME_TOO_LONG) {
    *static_cast<bool*>(static_cast<xmlParserCtxt*>(userData)->_private) = true;
  }
}

ParsedStore parseStore(const std::string& path) {
  ParsedStore parsed;
  if (!canOpenForReading(path)) {
    logOnce(eng::LogPriority::Warn, "cannot read " + path + " (" + std::strerror(errno) +
                                        "); it is left as it is and friend choices are not stored");
    return parsed;
  }
  QuietLibxml quiet;
  const std::unique_ptr<xmlParserCtxt, ParserFree> context(xmlNewParserCtxt());
  if (!context) {
    // Not the file's fault: treat it as unreadable so that no write replaces it.
    eng::logMessage(eng::LogPriority::Error, kLogTag, "libxml2 cannot make a parser");
    return parsed;
  }
  bool beyondLimits = false;
  context->_private = &beyondLimits;
  context->sax->serror = noteLimitErrors;
  // The store is UTF-8 whatever its declaration says (a byte-order mark still counts): reading
  // it in a declared encoding would save it in one that the next read takes for damage. No
  // network; entities stay references (contentOf does not expand them).
  const int options =
      XML_PARSE_RECOVER | XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_IGNORE_ENC;
  parsed.document.reset(xmlCtxtReadFile(context.get(), path.c_str(), nullptr, options));
  if (beyondLimits) {
    parsed.state = StoreState::BeyondLimits;
    logOnce(eng::LogPriority::Error, path + " holds more than libxml2 reads (a value over " +
                                         std::to_string(XML_MAX_TEXT_LENGTH) + " bytes or a key over " +
                                         std::to_string(XML_MAX_NAME_LENGTH) +
                                         "); reading what comes before it, the file is left as it is");
  } else if (parsed.document && context->wellFormed) {
    parsed.state = StoreState::WellFormed;
  } else {
    parsed.state = StoreState::Damaged;
    logOnce(eng::LogPriority::Warn, "damaged store file, reading what remains: " + path);
  }
  return parsed;
}

xmlNode* rootOf(const Document& document) { return document ? xmlDocGetRootElement(document.get()) : nullptr; }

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
  static_assert(XML_MAX_TEXT_LENGTH < INT_MAX, "libxml2 counts in int");
  if (value.size() > XML_MAX_TEXT_LENGTH) return false;  // the next read would cut it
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
  return eng::FileUtils::writeFileAtomically(path, data);
}

}  // namespace

bool canOpenForReading(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  std::fclose(file);
  return true;
}

bool createStoreFile(const std::string& path) {
  const Document document = newStoreDocument();
  return document && saveDocument(document.get(), path, false);
}

std::optional<std::string> getValueForKey(const std::string& path, const char* key) {
  if (!isValidKey(key)) return std::nullopt;
  const ParsedStore parsed = parseStore(path);
  const xmlNode* element = findElement(rootOf(parsed.document), key);
  if (!element) return std::nullopt;
  return contentOf(element, path);
}

void setValueForKey(const std::string& path, const char* key, const std::string& value) {
  if (!isValidKey(key)) return;
  if (!isStorableText(value)) {
    eng::logMessage(eng::LogPriority::Warn, kLogTag,
                    "refused a value that is not XML text of at most " + std::to_string(XML_MAX_TEXT_LENGTH) +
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

bool isPresent(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

}  // namespace txxml
