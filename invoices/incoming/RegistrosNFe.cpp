#include "invoices/incoming/RegistrosNFe.h"

#include <cstdlib>
#include <initializer_list>

#include "platform/core/Text.h"

namespace nfe {
namespace {

constexpr size_t kTamanhoComplementar = 4344;

std::vector<std::string> Colunas(const Coluna& linha, std::initializer_list<const char*> nomes) {
    std::vector<std::string> r;
    r.reserve(nomes.size());
    for (const char* n : nomes) r.push_back(linha(n));
    return r;
}

void RegistroDe(std::string& saida, std::string_view id, const Coluna& linha, std::initializer_list<const char*> nomes) {
    Registro(saida, id, Colunas(linha, nomes));
}

// A tax code read as a number; -1 for a blank or a text that is none.
int Numero(const std::string& codigo) {
    const std::string t = core::text::Trim(codigo);
    int64_t v = 0;
    return core::text::TryStrToInt(t, v) ? static_cast<int>(v) : -1;
}

// Fields of the ICMS group after orig, by the two-character code.
std::vector<const char*> CamposIcms(const std::string& cst) {
    static const std::vector<const char*> base{"CST", "modBC", "vBC", "pICMS", "vICMS"};
    static const std::vector<const char*> st{"modBCST", "pMVast", "pRedBCST", "vBCST", "pICMSST", "vICMSST"};
    static const std::vector<const char*> reduzida{"CST", "modBC", "pRedBC", "vBC", "pICMS", "vICMS"};
    auto junta = [](std::vector<const char*> a, const std::vector<const char*>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    if (cst == "00") return base;
    if (cst == "10") return junta(base, st);
    if (cst == "20" || cst == "51") return reduzida;
    if (cst == "30") return junta({"CST"}, st);
    if (cst == "60") return {"CST", "vBCST", "vICMSST"};
    if (cst == "70" || cst == "90") return junta(reduzida, st);
    // 40, 41, 50 and any code the table leaves open: the code alone, as tag 06 says.
    return {"CST"};
}

// PIS or COFINS group: the code's fields and, for 99, the Q07/S07 record.
void GrupoContribuicao(std::string& saida, const Coluna& item, char letra, const char* tag, const char* cst,
                       std::initializer_list<const char*> aliquota, std::initializer_list<const char*> quantidade,
                       const char* valor, std::initializer_list<const char*> outras) {
    Registro(saida, std::string(1, letra), {});
    const std::string id = std::string(1, letra) + item(tag);
    const int codigo = Numero(item(cst));
    if (codigo == 1 || codigo == 2) {
        std::vector<std::string> c{item(cst)};
        for (const char* n : aliquota) c.push_back(item(n));
        Registro(saida, id, c);
    } else if (codigo == 3) {
        std::vector<std::string> c{item(cst)};
        for (const char* n : quantidade) c.push_back(item(n));
        Registro(saida, id, c);
    } else if (codigo == 99) {
        Registro(saida, id, {item(cst), item(valor)});
        RegistroDe(saida, std::string(1, letra) + "07", item, outras);
    } else {
        Registro(saida, id, {item(cst)});
    }
}

}  // namespace

std::string Campo(std::string_view texto) {
    std::string r(texto);
    for (char& c : r)
        if (c == '|' || c == '\r' || c == '\n') c = ' ';
    return r;
}

void Registro(std::string& saida, std::string_view id, const std::vector<std::string>& campos) {
    saida += id;
    saida += '|';
    for (const auto& c : campos) {
        saida += Campo(c);
        saida += '|';
    }
    saida += '\r';
}

void RegistrosItem(std::string& saida, const Coluna& item) {
    RegistroDe(saida, "H", item, {"nItem", "infAdProd"});
    RegistroDe(saida, "I", item,
               {"cProd", "cEAN", "xProd", "NCM", "EX_TIPI", "genero", "CFOP", "uCom", "qCom", "vUnCom", "vProd", "cEANtrib",
                "uTrib", "qTrib", "vUnTrib", "vFrete", "vSeg", "vDesc"});
    Registro(saida, "M", {});
    Registro(saida, "N", {});
    std::vector<std::string> icms{item("orig")};
    for (const char* n : CamposIcms(item("CST"))) icms.push_back(item(n));
    Registro(saida, "N" + item("TAG_N"), icms);

    if (item("CRIA_TAG_O") == "SIM") {
        RegistroDe(saida, "O", item, {"clEnq", "CNPJProd", "cSelo", "qSelo", "cEnq"});
        const std::string tagO = "O" + item("TAG_O07_O08");
        const int ipi = Numero(item("CST_IPI"));
        if (ipi == 0 || ipi == 49 || ipi == 50 || ipi == 99) {
            Registro(saida, tagO, {item("CST_IPI"), item("vIPI")});
            RegistroDe(saida, "O10", item, {"vBCIPI", "pIPI"});
        } else {
            Registro(saida, tagO, {item("CST_IPI")});
        }
    }

    GrupoContribuicao(saida, item, 'Q', "TAG_Q", "CST_PIS", {"vBC_PIS", "pPIS", "vPIS"}, {"qBCProd", "vAliqProd", "vPIS"},
                      "vPIS", {"vBC_PIS", "pPIS"});
    if (Numero(item("CST_PIS")) != 7) {
        RegistroDe(saida, "R", item, {"vPIS"});
        RegistroDe(saida, "R02", item, {"vBC_PIS", "pPIS"});
    }
    GrupoContribuicao(saida, item, 'S', "TAG_S", "CST_CONFINS", {"vBC_COFINS", "pCOFINS", "vCOFINS"},
                      {"qBCProd_COFINS", "vAliqProd_COFINS", "vCOFINS"}, "vCOFINS", {"vBC_COFINS", "pCOFINS"});
}

void RegistrosCabecalho(std::string& saida, const Coluna& nota, const std::string& tipo, long numero,
                        const std::vector<NotaReferenciada>& referenciadas) {
    RegistroDe(saida, "A", nota, {"versao", "id"});
    Registro(saida, "B",
             {nota("cUF"), nota("cNF"), nota("natOp"), nota("indPag"), nota("MODELO"), nota("serie"), std::to_string(numero),
              nota("dEmi"), nota("dSaiEnt"), nota("tpNF"), nota("cMunFG"), nota("tpImp"), nota("tpEmis"), nota("cDV"),
              nota("tpAmb"), nota("finNFe"), nota("procEmi"), nota("verProc")});
    for (const auto& r : referenciadas) {
        if (!core::text::Trim(r.refNFe).empty())
            Registro(saida, "B13", {r.refNFe});
        else
            Registro(saida, "B14", {r.cUF, r.AAMM, r.CNPJ, r.mod, r.serie, r.nNF});
    }
    RegistroDe(saida, "C", nota, {"xNome", "xFant", "IE", "IEST", "IM", "CNAE"});
    RegistroDe(saida, "C02", nota, {"CNPJ"});
    RegistroDe(saida, "C05", nota, {"xLgr", "nro", "xCpl", "xBairro", "cMun", "xMun", "UF", "CEP", "cPais", "xPais", "fone"});
    RegistroDe(saida, "E", nota, {"xNomedest", "IEdest", "ISUF"});
    RegistroDe(saida, "E" + nota("TAG_E02_03"), nota, {"CNPJdest"});
    RegistroDe(saida, "E05", nota,
               {"xLgrdest", "nrodest", "xCpldest", "xBairrodest", "cMundest", "xMundest", "UFdest", "CEPdest", "cPaisdest",
                "xPaisdest", "fonedest"});
    if (tipo == "F" && !core::text::Trim(nota("sequencial_local_entrega")).empty())
        RegistroDe(saida, "G", nota,
                   {"CNPJentr", "xLgrentr", "nroentr", "xCplentr", "xBairroentr", "cMunentr", "xMunentr", "UFentr"});
}

void RegistrosTotais(std::string& saida, const Coluna& nota, const std::string& tipo, const Titulos& titulos,
                     const std::string& complementar) {
    Registro(saida, "W", {});
    RegistroDe(saida, "W02", nota,
               {"vBC_ICMS", "vICMS", "vBCST_ICMS", "vST", "vProd", "vFrete", "vSeg", "vDesc", "vII", "vIPI", "vPIS",
                "vCOFINS", "vOutro", "vNF"});
    RegistroDe(saida, "X", nota, {"modFrete"});
    const std::string ie = nota("IE_TRANS");
    Registro(saida, "X03",
             {nota("xNome_TRANS"), ie == "ISENTO" ? std::string(" ") : ie, nota("xEnder_TRANS"), nota("UF_TRANS"),
              nota("xMun_TRANS")});
    // The column carries its own identifier (X04 or X05) before the document.
    const std::string transp = nota("CPF_CNPJ_TRANS");
    const size_t barra = transp.find('|');
    if (barra == std::string::npos)
        Registro(saida, transp, {});
    else
        Registro(saida, transp.substr(0, barra), {transp.substr(barra + 1)});
    RegistroDe(saida, "X18", nota, {"placa", "UF_placa", "RNTC"});
    RegistroDe(saida, "X26", nota, {"qVol", "esp", "marca", "nVol", "pesoL", "pesoB"});
    if (tipo == "F") RegistroDe(saida, "X33", nota, {"nLacre"});
    if (tipo == "F" || tipo == "A") {
        Registro(saida, "Y", {});
        Registro(saida, "Y02", titulos.y02.empty() ? std::vector<std::string>(4) : titulos.y02);
        for (const auto& t : titulos.y07) Registro(saida, "Y07", t);
    }
    Registro(saida, "Z", {nota("infAdFisco"), nota("infCpl") + complementar});
}

std::string SemCaracteresProibidos(std::string_view texto) {
    std::string r;
    for (char c : texto)
        if (std::string_view("\\/:*?\"<>|").find(c) == std::string_view::npos) r += c;
    return r;
}

std::string NomeArquivo(long menor, long maior, const std::string& usuario, core::DateTime quando,
                        const std::string& sufixoRomaneio) {
    return "NFe_" + std::to_string(menor) + "-" + std::to_string(maior) + "_" + SemCaracteresProibidos(usuario) + "_" +
           core::text::FormatDateTime("ddmmyyyyhhnnss", quando) + SemCaracteresProibidos(sufixoRomaneio) + ".txt";
}

std::string CortaComplementar(std::string_view texto) {
    return core::text::Copy(texto, 1, static_cast<long>(kTamanhoComplementar));
}

}  // namespace nfe
