// The text kinds of the expedition file: fixed width ('F'), ";"-separated ('P') and
// ","-separated ('T'). Clients read these files as they have always been written, mode 'T''s
// oddities included (its first column is never date-rewritten, a later empty number is written
// as the picture of zero), so the rules below are kept column kind by column kind.
#include <fstream>
#include <map>
#include <memory>
#include <ostream>
#include <utility>

#include "fiscal/edoc/ArquivoExpedicao.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

namespace expedicao {

namespace layout_expedicao {

namespace tx = core::text;

bool Inicia(const std::string& s, const char* prefixo) { return s.rfind(prefixo, 0) == 0; }

enum class Tipo { Numero, TextoFixo, Data, Zeros, Hora, Texto };

// The kind of a column by its data type and name; dates only where the mode knows them.
Tipo TipoColuna(const ColunaLayout& c, bool conheceData, bool conheceZeros) {
    if (c.campo->DataType() == db::FieldType::Float) return Tipo::Numero;
    if (Inicia(c.nome, "Texto Fixo")) return Tipo::TextoFixo;
    if (conheceData && Inicia(c.nome, "Data")) return Tipo::Data;
    if (conheceZeros && Inicia(c.nome, "Zeros")) return Tipo::Zeros;
    if (tx::UpperCase(c.nome).find("HORA") != std::string::npos) return Tipo::Hora;
    return Tipo::Texto;
}

double NumeroOuZero(const db::Field& f) { return f.IsNull() ? 0 : f.AsFloat(); }

// The pictures of one file, asked of the database once per format and value: a file repeats
// its dates, times and weights row after row.
struct Figuras {
    std::map<std::pair<std::string, double>, std::string> numeros;
    std::map<std::pair<std::string, std::string>, std::string> horas;

    const std::string& Numero(const std::string& formato, double valor) {
        auto [it, novo] = numeros.try_emplace({formato, valor});
        if (novo) it->second = formatarNumeroLayout(formato, valor);
        return it->second;
    }
    const std::string& Hora(const std::string& valor, const std::string& formato) {
        auto [it, novo] = horas.try_emplace({formato, valor});
        if (novo) it->second = formatarDataHoraLayout(valor, formato);
        return it->second;
    }
};

Figuras* figuras = nullptr;

std::string Picture(const std::string& formato, double valor) {
    return figuras ? figuras->Numero(formato, valor) : formatarNumeroLayout(formato, valor);
}

// N(v, f), or one blank for an empty number whose picture begins with "9".
std::string Numero(const ColunaLayout& c, bool brancoParaNulo) {
    if (brancoParaNulo && c.campo->IsNull() && Inicia(c.formato, "9")) return " ";
    return Picture(c.formato, NumeroOuZero(*c.campo));
}

std::string Hora(const ColunaLayout& c) {
    return figuras ? figuras->Hora(c.campo->AsString(), c.formato) : formatarDataHoraLayout(c.campo->AsString(), c.formato);
}

std::string TrocaVirgula(const std::string& s) { return tx::StringReplaceAll(s, ",", "."); }

// A text that reads as a date in the clerk's format; a bare number is no date.
bool DataDoTexto(const std::string& s, core::DateTime& d) {
    return s.find('/') != std::string::npos && tx::TryStrToDate(s, d);
}

// D(t) when t reads as a date; else E(t) where the edit mask applies; else t.
std::string DataOuMascara(const ColunaLayout& c, const std::string& t, bool mascara) {
    core::DateTime d;
    if (DataDoTexto(t, d)) return c.formato.empty() ? t : tx::FormatDateTime(c.formato, d);
    if (mascara && c.formato.find('9') != std::string::npos && !Inicia(c.nome, "Texto Fixo"))
        return AplicaMascaraTexto(c.formato, t);
    return t;
}

std::string ValorFixo(const ColunaLayout& c) {
    std::string t;
    switch (TipoColuna(c, true, false)) {
        case Tipo::Numero: return Numero(c, true);
        case Tipo::TextoFixo: t = c.formato; break;
        case Tipo::Data: t = c.campo->AsString(); break;
        case Tipo::Hora: t = Hora(c); break;
        default:
            if (Inicia(c.formato, "0") || Inicia(c.formato, "9")) t = Picture(c.formato, NumeroOuZero(*c.campo));
            else t = completarComEspacos(c.formato, c.campo->AsString());
    }
    return DataOuMascara(c, t, true);
}

std::string ValorPontoVirgula(const ColunaLayout& c) {
    std::string t;
    switch (TipoColuna(c, false, true)) {
        case Tipo::Numero: return Numero(c, true);
        case Tipo::TextoFixo: t = tx::StringReplaceAll(c.formato, ";", " "); break;
        case Tipo::Hora: t = Hora(c); break;
        case Tipo::Zeros: t = c.formato; break;
        default: t = TrocaVirgula(c.campo->AsString());
    }
    return tx::Trim(DataOuMascara(c, t, true));
}

std::string ValorVirgula(const ColunaLayout& c, bool primeira) {
    std::string t;
    switch (TipoColuna(c, false, true)) {
        case Tipo::Numero: t = Numero(c, primeira); break;
        case Tipo::TextoFixo:
        case Tipo::Zeros: t = c.formato; break;
        case Tipo::Hora: t = Hora(c); break;
        default:
            t = TrocaVirgula(c.campo->AsString());
            if (!primeira) t = DataOuMascara(c, t, false);
    }
    return primeira ? t : TrocaVirgula(t);
}

std::string Peca(const std::string& modo, const ColunaLayout& c, bool primeira) {
    if (modo == "F") return ValorFixo(c);
    if (modo == "P") return tx::Trim(primeira ? tx::Trim(ValorFixo(c)) : ";" + ValorPontoVirgula(c));
    return tx::Trim(primeira ? ValorVirgula(c, true) : "," + ValorVirgula(c, false));
}

}  // namespace layout_expedicao

std::string formatoCampoLayout(double idLayout, int posicao) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(
        "SELECT FORMATO FROM (SELECT C.FORMATO, ROW_NUMBER() OVER (ORDER BY C.POSICAO) ORDEM"
        " FROM ORVEX_VEN.LAYOUT_ARQUIVO_EXP_REC_CAMPO C WHERE C.ID_LAYOUT_ARQUIVO_EXP_REC = :ID_LAYOUT) X"
        " WHERE X.ORDEM = :VALOR");
    q.ParamByName("ID_LAYOUT").SetAsFloat(idLayout);
    q.ParamByName("VALOR").SetAsInteger(posicao);
    q.Open();
    return q.IsEmpty() ? std::string() : q.Fields(0).AsString();
}

std::string completarComEspacos(const std::string& formato, const std::string& valor) {
    const size_t largura = layout_expedicao::tx::Length(formato);
    const std::string v = valor.empty() ? std::string(" ") : valor;
    return layout_expedicao::tx::PadRight(layout_expedicao::tx::Copy(v, 1, static_cast<long>(largura)), largura);
}

std::string ValorColunaTexto(const ColunaLayout& c) { return layout_expedicao::tx::Trim(layout_expedicao::ValorFixo(c)); }

std::string formatoLayoutExpedicao(double idLayout) { return obterFormatoLayoutExpedicao(idLayout); }

void gerarArquivoLayoutExpedicao(db::DataSet& dados, const std::vector<ColunaLayout>& colunas, const std::string& modo,
                                 std::ostream& saida, std::string& rotulo) {
    if (modo != "F" && modo != "P" && modo != "T") return;
    layout_expedicao::Figuras figuras;
    struct Escopo {
        explicit Escopo(layout_expedicao::Figuras* f) { layout_expedicao::figuras = f; }
        ~Escopo() { layout_expedicao::figuras = nullptr; }
    } escopo(&figuras);
    for (; !dados.Eof(); dados.Next()) {
        std::string linha;
        for (size_t i = 0; i < colunas.size(); ++i) {
            rotulo = colunas[i].rotulo;
            linha += layout_expedicao::Peca(modo, colunas[i], i == 0);
        }
        saida << layout_expedicao::tx::ToAnsi(linha) << "\r\n";
    }
}

void gerarArquivoLayoutExpedicao(db::DataSet& dados, const std::string& modo, double idLayout, const std::string& arquivo) {
    std::vector<ColunaLayout> colunas;
    for (int i = 0; i < dados.FieldCount(); ++i) {
        ColunaLayout c;
        c.campo = &dados.Fields(i);
        c.nome = c.campo->FieldName();
        c.rotulo = std::to_string(i + 1) + " - " + c.nome;
        c.formato = formatoCampoLayout(idLayout, i + 1);
        colunas.push_back(c);
    }
    std::ofstream saida(arquivo, std::ios::binary | std::ios::trunc);
    if (!saida) throw core::Exception("Não foi possível criar o arquivo " + arquivo);
    std::string rotulo;
    gerarArquivoLayoutExpedicao(dados, colunas, modo, saida, rotulo);
}

}  // namespace expedicao
