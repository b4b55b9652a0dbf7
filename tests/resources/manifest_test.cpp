// The application manifest: its exact bytes and what an XML reader makes of them.
#include <gtest/gtest.h>

#include <functional>

#include <QXmlStreamReader>

#include "res_reader.h"

namespace resources_test {
namespace {

// The manifest exactly as stored, one raw-string literal per line with no line ends; the CR LF
// join test puts the separators back.
const char* const kManifestLines[] = {
    R"(<?xml version="1.0"?>)",
    R"(<assembly xmlns="urn:schemas-microsoft-com:asm.v1" xmlns:asmv3="urn:schemas-microsoft-com:asm.v3" manifestVersion="1.0">)",
    R"(  <assemblyIdentity version="1.0.1.0" processorArchitecture="*" name="Tessaly Prismelle.exe" type="win32" />)",
    R"(  <compatibility xmlns="urn:schemas-microsoft-com:compatibility.v1">)",
    R"(    <application>)",
    R"(      <supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}" />)",
    R"(    </application>)",
    R"(  </compatibility>)",
    R"(  <trustInfo xmlns="urn:schemas-microsoft-com:asm.v2">)",
    R"(    <security>)",
    R"(      <requestedPrivileges>)",
    R"(        <requestedExecutionLevel level="asInvoker" uiAccess="False" />)",
    R"(      </requestedPrivileges>)",
    R"(    </security>)",
    R"(  </trustInfo>)",
    R"(  <dependency>)",
    R"(    <dependentAssembly>)",
    R"(      <assemblyIdentity type="win32" name="Microsoft.Windows.Common-Controls" version="6.0.0.0" processorArchitecture="*" publicKeyToken="6595b64144ccf1df" language="*" />)",
    R"(    </dependentAssembly>)",
    R"(  </dependency>)",
    R"(  <asmv3:application>)",
    R"(    <asmv3:windowsSettings>)",
    R"(      <dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">True/pm</dpiAware> <!-- legacy -->)",
    R"(      <dpiAwareness xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">permonitorv2,permonitor</dpiAwareness> <!-- falls back To pm If pmv2 Is Not available -->)",
    R"(    </asmv3:windowsSettings>)",
    R"(  </asmv3:application>)",
    R"(  <asmv3:application>)",
    R"(    <asmv3:windowsSettings xmlns:ws2="http://schemas.microsoft.com/SMI/2016/WindowsSettings">)",
    R"(      <ws2:longPathAware>true</ws2:longPathAware>)",
    R"(    </asmv3:windowsSettings>)",
    R"(  </asmv3:application>)",
    R"(</assembly>)",
};

// Copies the bytes of the one manifest resource (type 24, name 1) into a string; every call builds
// it anew.
std::string ManifestText() {
  const Bytes& data = FindResource(kManifestType, 1).data;
  return {data.begin(), data.end()};
}

TEST(Manifest, IsUtf8WithoutByteOrderMark) {
  EXPECT_FALSE(ManifestText().starts_with("\xEF\xBB\xBF"));
  // fromUtf8 replaces invalid sequences, so the round trip gives back the same bytes only when the
  // manifest is valid UTF-8.
  EXPECT_EQ(QString::fromUtf8(ManifestText()).toUtf8().toStdString(), ManifestText());
}

TEST(Manifest, Has32LinesJoinedByCrLfAndNoLineEndAfterTheLast) {
  std::string expected;
  // The separator goes before each line except the first, so no line end follows the last; this
  // relies on the first line not being empty.
  for (const char* line : kManifestLines) expected += (expected.empty() ? "" : "\r\n") + std::string(line);
  // The count check guards the table itself.
  ASSERT_EQ(std::size(kManifestLines), 32u);
  EXPECT_EQ(ManifestText(), expected);
}

// One element as an XML reader with namespace processing sees it.
struct Element {
  // The root element has depth 1.
  int depth;
  // The namespace the element resolves to, which may come from a declaration on an ancestor.
  const char* namespaceUri;
  // The name as written, with its prefix if any.
  const char* qualifiedName;
  std::string namespaces;  // "prefix=uri" declared on the element, separated by spaces
  std::string attributes;  // "name=value" in document order, separated by spaces
  std::string text;        // the element's own text, if any
  std::string comment;     // the comment that follows the element, if any
};

constexpr const char* kAsmV1 = "urn:schemas-microsoft-com:asm.v1";
constexpr const char* kAsmV2 = "urn:schemas-microsoft-com:asm.v2";
constexpr const char* kAsmV3 = "urn:schemas-microsoft-com:asm.v3";
constexpr const char* kCompatibility = "urn:schemas-microsoft-com:compatibility.v1";
constexpr const char* kSettings2005 = "http://schemas.microsoft.com/SMI/2005/WindowsSettings";
constexpr const char* kSettings2016 = "http://schemas.microsoft.com/SMI/2016/WindowsSettings";

// A default declaration has an empty prefix, so Declarations renders xmlns="uri" as "=uri".
const std::string kDefault = "=";  // declares the default namespace
const std::string kAsmV3Prefix = "asmv3=";
const std::string kWs2Prefix = "ws2=";

// One record per start tag in document order, 19 in all. Unprefixed children take the nearest
// default namespace: application and supportedOS get the compatibility namespace, while dependency
// goes back to asm.v1 because the default declared on compatibility ends with that element.
const Element kElements[] = {
    {1, kAsmV1, "assembly", kDefault + kAsmV1 + " " + kAsmV3Prefix + kAsmV3, "manifestVersion=1.0", "", ""},
    {2, kAsmV1, "assemblyIdentity", "",
     "version=1.0.1.0 processorArchitecture=* name=Tessaly Prismelle.exe type=win32", "", ""},
    {2, kCompatibility, "compatibility", kDefault + kCompatibility, "", "", ""},
    {3, kCompatibility, "application", "", "", "", ""},
    {4, kCompatibility, "supportedOS", "", "Id={8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}", "", ""},
    {2, kAsmV2, "trustInfo", kDefault + kAsmV2, "", "", ""},
    {3, kAsmV2, "security", "", "", "", ""},
    {4, kAsmV2, "requestedPrivileges", "", "", "", ""},
    {5, kAsmV2, "requestedExecutionLevel", "", "level=asInvoker uiAccess=False", "", ""},
    {2, kAsmV1, "dependency", "", "", "", ""},
    {3, kAsmV1, "dependentAssembly", "", "", "", ""},
    {4, kAsmV1, "assemblyIdentity", "",
     "type=win32 name=Microsoft.Windows.Common-Controls version=6.0.0.0 processorArchitecture=* "
     "publicKeyToken=6595b64144ccf1df language=*",
     "", ""},
    {2, kAsmV3, "asmv3:application", "", "", "", ""},
    {3, kAsmV3, "asmv3:windowsSettings", "", "", "", ""},
    {4, kSettings2005, "dpiAware", kDefault + kSettings2005, "", "True/pm", " legacy "},
    {4, kSettings2016, "dpiAwareness", kDefault + kSettings2016, "", "permonitorv2,permonitor",
     " falls back To pm If pmv2 Is Not available "},
    {2, kAsmV3, "asmv3:application", "", "", "", ""},
    {3, kAsmV3, "asmv3:windowsSettings", kWs2Prefix + kSettings2016, "", "", ""},
    {4, kSettings2016, "ws2:longPathAware", "", "", "true", ""},
};

// "name=value" for each item, separated by spaces.
template <typename Items, typename Name, typename Value>
std::string JoinPairs(const Items& items, Name name, Value value) {
  std::string joined;
  for (const auto& item : items) {
    if (!joined.empty()) joined += ' ';
    // Example: xmlns="A" and xmlns:asmv3="B" on one element give "=A asmv3=B".
    joined += name(item).toString().toStdString() + '=' + value(item).toString().toStdString();
  }
  return joined;
}

std::string Attributes(const QXmlStreamReader& reader) {
  // As kElements expects, namespace declarations do not appear among the attributes; they are
  // reported by Declarations.
  return JoinPairs(reader.attributes(), std::mem_fn(&QXmlStreamAttribute::qualifiedName),
                   std::mem_fn(&QXmlStreamAttribute::value));
}

std::string Declarations(const QXmlStreamReader& reader) {
  return JoinPairs(reader.namespaceDeclarations(),
                   std::mem_fn(&QXmlStreamNamespaceDeclaration::prefix),
                   std::mem_fn(&QXmlStreamNamespaceDeclaration::namespaceUri));
}

// Reads the manifest into element records; text and comments go to the element read last.
std::vector<std::vector<std::string>> ParsedElements(QXmlStreamReader& reader) {
  std::vector<std::vector<std::string>> elements;
  int depth = 0;
  while (!reader.atEnd()) {
    switch (reader.readNext()) {
      case QXmlStreamReader::StartElement:
        // Record layout: 0 depth, 1 namespace, 2 qualified name, 3 declarations, 4 attributes, 5
        // text, 6 comment. Depth is incremented before it is recorded, so the root is 1.
        elements.push_back({std::to_string(++depth), reader.namespaceUri().toString().toStdString(),
                            reader.qualifiedName().toString().toStdString(), Declarations(reader),
                            Attributes(reader), "", ""});
        break;
      case QXmlStreamReader::EndElement: --depth; break;
      case QXmlStreamReader::Characters:
        // Whitespace-only runs (indentation, CR LF) are skipped; other text goes to the last
        // element started, which is its owner because the manifest has no mixed content.
        if (!reader.isWhitespace()) elements.back()[5] += reader.text().toString().toStdString();
        break;
      // A comment after </dpiAware> lands on dpiAware, the last element started, with the spaces
      // inside the delimiters kept.
      case QXmlStreamReader::Comment: elements.back()[6] += reader.text().toString().toStdString(); break;
      default: break;
    }
  }
  return elements;
}

TEST(Manifest, ParsesToTheExpectedElementsInDocumentOrder) {
  QXmlStreamReader reader(QByteArray::fromStdString(ManifestText()));
  const auto parsed = ParsedElements(reader);
  // Checked before the count so that a parse error reports its message instead of a size mismatch.
  ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString();
  // An ASSERT, so the loop below never indexes past kElements.
  ASSERT_EQ(parsed.size(), std::size(kElements));
  for (std::size_t i = 0; i < parsed.size(); ++i) {
    const Element& e = kElements[i];
    // Comparing whole records shows all seven fields of a mismatching element at once.
    EXPECT_EQ(parsed[i], (std::vector<std::string>{std::to_string(e.depth), e.namespaceUri,
                                                   e.qualifiedName, e.namespaces, e.attributes, e.text,
                                                   e.comment}))
        << "element " << i + 1;
  }
}

TEST(Manifest, DeclaresXml1_0WithoutAnEncoding) {
  QXmlStreamReader reader(QByteArray::fromStdString(ManifestText()));
  ASSERT_EQ(reader.readNext(), QXmlStreamReader::StartDocument);
  EXPECT_EQ(reader.documentVersion().toString(), "1.0");
  // Empty because the declaration has no encoding attribute; the standalone check is false because
  // it has no standalone="yes" either.
  EXPECT_TRUE(reader.documentEncoding().isEmpty());
  EXPECT_FALSE(reader.isStandaloneDocument());
}

}  // namespace
}  // namespace resources_test
