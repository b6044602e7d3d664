#include "TXLibrary/storage/XmlStoreFile.h"

#include <libxml/chvalid.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/valid.h>
#include <libxml/xmlstring.h>

#include <climits>
#include <cstdio>
#include <memory>
#include <set>

#include "engine/platform/FileUtils.h"
#include "engine/graphics/Utf8.h"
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

struct ParsedStore {
  bool readable = false;    // the file could be opened
  bool wellFormed = false;  // nothing had to be recovered
  Document document;
};

ParsedStore parseStore(const std::string& path) {
  ParsedStore parsed;
  parsed.readable = canOpenForReading(path);
  if (!parsed.readable) {
    eng::logMessage(eng::LogPriority::Warn, kLogTag, "cannot read " + path);
    return parsed;
  }
  QuietLibxml quiet;
  const std::unique_ptr<xmlParserCtxt, ParserFree> context(xmlNewParserCtxt());
  if (!context) {
    // Not the file's fault: treat it as unreadable so that no write replaces it.
    eng::logMessage(eng::LogPriority::Error, kLogTag, "libxml2 cannot make a parser");
    parsed.readable = false;
    return parsed;
  }
  // No network and no entity substitution: the file is data, nothing else is fetched or expanded.
  const int options = XML_PARSE_RECOVER | XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
  parsed.document.reset(xmlCtxtReadFile(context.get(), path.c_str(), "utf-8", options));
  parsed.wellFormed = parsed.document && context->wellFormed;
  if (!parsed.wellFormed) {
    eng::logMessage(eng::LogPriority::Warn, kLogTag, "damaged store file, reading what remains: " + path);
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

std::string contentOf(const xmlNode* element) {
  xmlChar* content = xmlNodeGetContent(element);
  std::string result = content ? text(content) : "";
  xmlFree(content);
  return result;
}

// Well-formed UTF-8 made only of characters XML 1.0 allows, so the saved file parses again. The
// engine checks the UTF-8: libxml2 2.9 lets stray continuation bytes and overlong forms by.
bool isStorableText(const std::string& value) {
  if (value.size() > static_cast<std::size_t>(INT_MAX)) return false;  // libxml2 counts in int
  if (!eng::isWellFormedUtf8(value)) return false;
  for (const char32_t character : eng::decodeUtf8(value)) {
    if (!xmlIsCharQ(static_cast<int>(character))) return false;
  }
  return true;
}

// xmlValidateNameValue alone lets bytes that are no UTF-8 through.
bool isXmlName(const char* name) {
  return name && *name && isStorableText(name) && xmlValidateNameValue(xml(name)) == 1;
}

bool isValidKey(const char* key) {
  if (isXmlName(key)) return true;
  eng::logMessage(eng::LogPriority::Warn, kLogTag,
                  std::string("refused a key that is not an XML name: \"") + (key ? key : "") + "\"");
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
Document salvagedStore(xmlNode* damagedRoot) {
  Document store = newStoreDocument();
  if (!store) return store;
  xmlNode* root = xmlDocGetRootElement(store.get());
  std::set<std::string> seen;
  std::size_t dropped = 0;
  for (xmlNode* child = damagedRoot ? damagedRoot->children : nullptr; child; child = child->next) {
    if (child->type != XML_ELEMENT_NODE) continue;
    const std::string value = contentOf(child);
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

bool saveDocument(xmlDoc* document, const std::string& path) {
  xmlChar* memory = nullptr;
  int size = 0;
  xmlDocDumpMemory(document, &memory, &size);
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
  return document && saveDocument(document.get(), path);
}

std::optional<std::string> getValueForKey(const std::string& path, const char* key) {
  if (!isValidKey(key)) return std::nullopt;
  const ParsedStore parsed = parseStore(path);
  const xmlNode* element = findElement(rootOf(parsed.document), key);
  if (!element) return std::nullopt;
  return contentOf(element);
}

void setValueForKey(const std::string& path, const char* key, const std::string& value) {
  if (!isValidKey(key)) return;
  if (!isStorableText(value)) {
    eng::logMessage(eng::LogPriority::Warn, kLogTag, std::string("refused a value that is not XML text for key ") + key);
    return;
  }
  ParsedStore parsed = parseStore(path);
  if (!parsed.readable) return;
  // Writing a recovered document back could keep what made it unreadable; start clean instead.
  Document document = parsed.wellFormed ? std::move(parsed.document) : salvagedStore(rootOf(parsed.document));
  xmlNode* root = rootOf(document);
  if (!root) return;
  putValue(document.get(), root, key, value);
  saveDocument(document.get(), path);
}

}  // namespace txxml
