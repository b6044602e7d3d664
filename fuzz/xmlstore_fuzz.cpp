// Uses arbitrary bytes as the XML store's file: reads must not crash or hang, and the write that
// follows must either leave a file the store refuses (compressed, or past its bounds) byte for byte
// as it was, or leave a well-formed store that holds the written value.
#include <libxml/parser.h>
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "TXLibrary/storage/TXXMLDatabase.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

namespace {

// A private writable directory for the whole run.
const std::string& storeDirectory() {
  static const std::string directory = [] {
    eng::setLogSink([](eng::LogPriority, const std::string&, const std::string&) {});
    std::string pattern = "/tmp/xmlstore_fuzz.XXXXXX";
    if (!mkdtemp(pattern.data())) __builtin_trap();
    eng::FileUtils::shared()->setWritablePath(pattern);
    return pattern + "/";
  }();
  return directory;
}

bool isWellFormed(const std::string& text) {
  xmlParserCtxtPtr context = xmlNewParserCtxt();
  xmlDocPtr document = xmlCtxtReadMemory(context, text.data(), static_cast<int>(text.size()), nullptr,
                                         nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  const bool wellFormed = document && context->wellFormed;
  xmlFreeDoc(document);
  xmlFreeParserCtxt(context);
  return wellFormed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = storeDirectory() + "txdatabase.xml";
  const std::string original(reinterpret_cast<const char*>(data), size);
  if (!eng::FileUtils::writeFileAtomically(path, original)) return 0;
  TXXMLDatabase* store = TXXMLDatabase::sharedUserDefault();
  if (!store) __builtin_trap();
  store->getBoolForKey("id1", false);
  store->getIntegerForKey("id2", 0);
  store->getStringForKey("txdatabaseRoot", "");
  store->setStringForKey("id9", "fuzz & <value>");
  std::string written;
  if (!eng::FileUtils::readFile(path, written)) __builtin_trap();
  const bool holdsValue = store->getStringForKey("id9", "") == "fuzz & <value>";
  if (written == original && !holdsValue) return 0;  // refused, and kept
  if (!isWellFormed(written) || !holdsValue) __builtin_trap();
  return 0;
}
