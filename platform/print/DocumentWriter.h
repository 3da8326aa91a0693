#pragma once
// The workstation's word processor: one writer over flat OpenDocument text, reached by late
// binding as Microsoft Word ("Word.Application") or as OpenOffice
// ("com.sun.star.ServiceManager"), whichever the installation has.
//
// Word: Application.Visible, .ActivePrinter, .Documents (property or call), .Quit([save]);
// Documents.Open(path); Document.Content (or Range) .Find .Execute with FindText:= and
// ReplaceWith:= (one replacement per call: true, false when none is left; Replace:=2 replaces
// all), Find.Text and Find.Replacement.Text as the defaults of Execute; Document.SaveAs(path),
// .PrintOut(background, Copies:=n), .Close([save]), .FullName.
// OpenOffice: ServiceManager.createInstance("com.sun.star.frame.Desktop"),
// .Bridge_GetStruct("com.sun.star.beans.PropertyValue") (Name, Value);
// Desktop.LoadComponentFromURL(url, frame, flags, [properties]) (Hidden); Document
// .createReplaceDescriptor() (SearchString, ReplaceString, SearchCaseSensitive, SearchWords,
// SearchRegularExpression, or setSearchString/setReplaceString), .replaceAll(descriptor) (the
// count), .setPrinter([Name]), .print([CopyCount]), .storeToURL(url, [FilterName]), .Dispose().
// Named arguments travel by CallNamed, property-value arrays and the descriptor by
// CallWithObjects / CallObjectWithObjects.
// Names are matched without regard to case, as late binding does.
//
// A template that is not flat text fails to open with core::Exception. A document of a
// visible Word application or one loaded without Hidden is shown when it becomes visible, and
// again when it closes if it changed since: its text and its PDF go to the shell's open
// (os::ShellOpen), as other shown files. Printing sends the PDF to the shell's print once per
// copy.
#include <optional>
#include <string>
#include <vector>

namespace print {

struct DocumentWriters {
    bool word = false;
    bool openOffice = false;
};

// "word", "openoffice", both separated by a comma, or "none"; nullopt for anything else.
std::optional<DocumentWriters> ParseDocumentWriters(const std::string& setting);

// Registers the ProgIDs of the writers given and takes away the others, so that creating an
// absent one fails as on a workstation without it ("Invalid class string").
void InstallDocumentWriter(DocumentWriters writers);

// The same for a host that loads the print layer only with its modules (found by name in the
// loaded library): false, and no writer installed, for a setting ParseDocumentWriters refuses.
extern "C" bool OrvexInstallDocumentWriter(const char* setting);

// The calls the writer's objects received since the last clear, one line each in order
// ("Application.Visible = false", "Documents.Open(\"/tmp/m.fodt\")",
// "Find.Execute(FindText:=\"<<NOME>>\", ReplaceWith:=\"Ana\") = true").
std::vector<std::string> DocumentWriterCalls();
void ClearDocumentWriterCalls();

}  // namespace print
