#include "finance/receivables/PaineisMoeda.h"

#include "platform/ui/Controls.h"

void DispoePaineisMoeda(ui::Panel& nacional, ui::Panel& cotacao, ui::Panel& estrangeira, bool emMoedaEstrangeira) {
    nacional.SetVisible(true);
    cotacao.SetVisible(emMoedaEstrangeira);
    estrangeira.SetVisible(emMoedaEstrangeira);
    if (emMoedaEstrangeira) {
        cotacao.SetLeft(602);
        estrangeira.SetLeft(680);
        nacional.SetLeft(185);
        nacional.SetWidth(409);
    } else {
        nacional.SetWidth(608);
    }
}
