#include "finance/slips/gbBancos.h"

namespace {
template <class T>
std::pair<std::string, TgbFabricaRegras> Classe(const char* nome) {
    return {nome, [] { return std::unique_ptr<TgbRegrasBanco>(new T()); }};
}
}  // namespace

std::vector<std::pair<std::string, TgbFabricaRegras>> ClassesBancoPadrao() {
    return {
        Classe<TgbBanco707>("TgbBanco707"), Classe<TgbBanco237>("TgbBanco237"), Classe<TgbBanco001>("TgbBanco001"),
        Classe<TgbBanco004>("TgbBanco004"), Classe<TgbBanco275>("TgbBanco275"), Classe<TgbBanco356>("TgbBanco356"),
        Classe<TgbBanco033>("TgbBanco033"), Classe<TgbBanco341>("TgbBanco341"), Classe<TgbBanco453>("TgbBanco453"),
        Classe<TgbBanco422>("TgbBanco422"), Classe<TgbBanco399>("TgbBanco399"), Classe<TgbBanco479>("TgbBanco479"),
        Classe<TgbBanco409>("TgbBanco409"), Classe<TgbBanco347>("TgbBanco347"), Classe<TgbBanco653>("TgbBanco653"),
        Classe<TgbBanco745>("TgbBanco745"), Classe<TgbBanco748>("TgbBanco748"), Classe<TgbBanco756>("TgbBanco756"),
        Classe<TgbBanco104>("TgbBanco104"), Classe<TgbBanco246>("TgbBanco246"), Classe<TgbBanco212>("TgbBanco212"),
        Classe<TgbBanco643>("TgbBanco643"), Classe<TgbBanco224>("TgbBanco224"), Classe<TgbBanco021>("TgbBanco021"),
        Classe<TgbBanco604>("TgbBanco604"), Classe<TgbBanco329>("TgbBanco329"), Classe<TgbBanco457>("TgbBanco457"),
    };
}
