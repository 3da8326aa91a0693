#pragma once

namespace host {

// Installs the workstation's word processor that the modules reach by automation, once a
// module has brought the print layer in: the setting ORVEX_EDITOR_TEXTO, else editor_texto=
// of orvex.conf beside the program, else "word"; "openoffice", both ("word,openoffice") or
// "none". Another value is reported and installs none.
void InstalaEditorTexto();

}  // namespace host
