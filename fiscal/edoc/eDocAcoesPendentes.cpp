// The printer choice of the manager's print options.
#include "fiscal/edoc/eDoc.h"
#include "platform/ui/Controls.h"

// The first item is the manager's own default printer, which the requests leave blank.
std::string TF_eDoc::impressoraSelecionadaEdoc() {
    return ComboBoxImpressoras->ItemIndex() <= 0 ? std::string() : ComboBoxImpressoras->Text();
}
