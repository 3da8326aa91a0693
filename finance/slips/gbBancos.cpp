#include "finance/slips/gbBancos.h"

namespace {
template <class T>
std::pair<std::string, TgbFabricaRegras> Classe(const char* nome) {
    return {nome, [] { return std::unique_ptr<TgbRegrasBanco>(new T()); }};
}
// A bank of the table, under the class name it always had.
std::pair<std::string, TgbFabricaRegras> Linha(const char* codigo) {
    const TLinhaBanco* linha = LinhaBanco(codigo);
    return {std::string("TgbBanco") + codigo,
            [linha] { return std::unique_ptr<TgbRegrasBanco>(new TgbBancoTabela(*linha)); }};
}
}  // namespace

std::vector<std::pair<std::string, TgbFabricaRegras>> ClassesBancoPadrao() {
    return {
        Linha("707"), Classe<TgbBanco237>("TgbBanco237"), Linha("001"),
        Linha("004"), Linha("275"), Linha("356"),
        Linha("033"), Classe<TgbBanco341>("TgbBanco341"), Linha("453"),
        Linha("422"), Classe<TgbBanco399>("TgbBanco399"), Linha("479"),
        Linha("409"), Linha("347"), Linha("653"),
        Linha("745"), Classe<TgbBanco748>("TgbBanco748"), Classe<TgbBanco756>("TgbBanco756"),
        Classe<TgbBanco104>("TgbBanco104"), Linha("246"), Linha("212"),
        Linha("643"), Linha("224"), Classe<TgbBanco021>("TgbBanco021"),
        Linha("604"), Linha("329"), Linha("457"),
    };
}
