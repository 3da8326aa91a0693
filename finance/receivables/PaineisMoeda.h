#pragma once
// The currency columns of a title's settlement summary, in the payable and the receivable
// title windows alike: the national column alone across the width, or narrowed beside the
// quotation and the foreign-currency columns.
namespace ui {
class Panel;
}

void DispoePaineisMoeda(ui::Panel& nacional, ui::Panel& cotacao, ui::Panel& estrangeira, bool emMoedaEstrangeira);
