#include "invoices/outgoing/RegrasTributacaoNotaAvulsa.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

#include "framework/Modulo.h"
#include "framework/PesquisaGlobal.h"
#include "invoices/outgoing/ListaNotaAvulsa.h"
#include "invoices/outgoing/NotaAvulsaEmEdicao.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Params.h"
#include "platform/db/Query.h"

namespace tributacao_avulsa {
namespace {

double Numero(const core::Variant& v) { return v.IsNull() ? 0.0 : v.AsFloat(); }

std::vector<core::Variant> PrimeiraLinha(const std::string& sql, const std::vector<std::pair<std::string, core::Variant>>& params) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
    for (const auto& [nome, valor] : params) q.ParamByName(nome).SetValue(valor);
    q.Open();
    std::vector<core::Variant> r;
    if (!q.IsEmpty())
        for (int i = 0; i < q.FieldCount(); ++i) r.push_back(q.Fields(i).Value());
    q.Close();
    return r;
}

struct Checagem {
    db::DataSet& linha;
    const ContextoLinha& contexto;
    std::optional<Natureza> natureza;
};
using Verificacao = std::optional<RecusaLinha> (*)(Checagem&);

std::optional<RecusaLinha> NaturezaExiste(Checagem& c) {
    c.natureza = LeNatureza(c.contexto.textoNatureza);
    if (!c.natureza) return RecusaLinha{"Natureza de Operação inexistente !", true};
    return std::nullopt;
}

std::optional<RecusaLinha> NaturezaDosEstados(Checagem& c) {
    const NaturezaExigida& exigida = NaturezaDaNota(c.contexto.ufEmpresa, c.contexto.ufNota);
    if (c.natureza->tipo != exigida.tipo) return RecusaLinha{exigida.mensagem, true};
    return std::nullopt;
}

std::optional<RecusaLinha> DescricoesDaLinha(Checagem& c) {
    const std::string codigo = core::text::Trim(c.contexto.textoNatureza);
    c.linha.FieldByName("NOME_NATUREZA_OPERACAO").SetAsString(c.natureza->nome);
    c.linha.FieldByName("CODIGO_NOME_NATUREZA_OPERACAO").SetAsString(codigo + " - " + c.natureza->nome);
    c.linha.FieldByName("DESCRICAO_TIPO_TRIBUTACAO")
        .SetAsString(DescricaoTipoTributacao(static_cast<int>(Numero(c.linha.FieldByName("CODIGO_TIPO_TRIBUTACAO").Value()))));
    return std::nullopt;
}

std::optional<RecusaLinha> ImpostoDoPaisNaSaida(Checagem& c) {
    const auto achado = PrimeiraLinha(
        "SELECT 1 FROM ORVEX_FIS.EMPRESA E, ORVEX_FIS.PAIS P, ORVEX_FIS.PAIS_TIPO_IMPOSTO PT, ORVEX_FIS.TIPO_IMPOSTO T"
        " WHERE E.CODIGO_EMPRESA = :EMPRESA AND P.ID_PAIS = E.ID_PAIS AND PT.ID_PAIS = P.ID_PAIS"
        " AND T.CODIGO_TIPO_IMPOSTO = PT.CODIGO_TIPO_IMPOSTO AND T.SAIDA = 1 AND T.CODIGO_TIPO_IMPOSTO = :TIPO",
        {{"EMPRESA", c.contexto.empresa}, {"TIPO", c.linha.FieldByName("CODIGO_TIPO_IMPOSTO").Value()}});
    if (achado.empty()) return RecusaLinha{"Tipo imposto inválido !", false};
    return std::nullopt;
}

std::optional<RecusaLinha> ImpostoDigitavel(Checagem& c) {
    if (ImpostoGerado(Numero(c.linha.FieldByName("CODIGO_TIPO_IMPOSTO").Value())))
        return RecusaLinha{"Tipo imposto inválido, não é permitido cadastrar manualmente o imposto informado!", false};
    return std::nullopt;
}

constexpr Verificacao kVerificacoes[] = {NaturezaExiste, NaturezaDosEstados, DescricoesDaLinha, ImpostoDoPaisNaSaida,
                                         ImpostoDigitavel};

}  // namespace

double ImpostoDebitado(double base, double aliquota) { return std::nearbyint(base * aliquota) / 100.0; }

std::string DescricaoTipoTributacao(int tipo) {
    switch (tipo) {
        case 1: return "Tributado";
        case 2: return "Isentas";
        case 3: return "Outras";
        case 5: return "Substituicao";
        default: return "";
    }
}

bool ImpostoGerado(double tipo) { return tipo == 1 || tipo == 2 || tipo == 3 || tipo == 4 || tipo == 11; }

const NaturezaExigida& NaturezaDaNota(const std::string& ufEmpresa, const std::string& ufNota) {
    static const NaturezaExigida dentro{"DE", "Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!"};
    static const NaturezaExigida exterior{"EI", "Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !"};
    static const NaturezaExigida fora{"FE", "Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!"};
    if (ufEmpresa == ufNota) return dentro;
    return ufNota == "EX" ? exterior : fora;
}

std::optional<Natureza> LeNatureza(const std::string& texto) {
    const std::string t = core::text::Trim(texto);
    // A text that is no number names no nature; it is refused like an unknown code.
    char* fim = nullptr;
    const double codigo = t.empty() ? 0 : std::strtod(t.c_str(), &fim);
    if (t.empty() || *fim != '\0') return std::nullopt;
    const auto r = PrimeiraLinha(
        "/*PRG# 4488*/ SELECT TIPO_NATUREZA, NOME, UPPER(NOME) FROM ORVEX_MAT.NATUREZA_OPERACAO"
        " WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO AND OPERACAO = 'S'",
        {{"CODIGO", core::Variant(codigo)}});
    if (r.empty()) return std::nullopt;
    return Natureza{r[0].AsString(), r[1].AsString(), r[2].AsString()};
}

std::optional<RecusaLinha> VerificaLinha(db::DataSet& linha, const ContextoLinha& contexto) {
    Checagem c{linha, contexto, std::nullopt};
    for (Verificacao v : kVerificacoes)
        if (auto recusa = v(c)) return recusa;
    return std::nullopt;
}

namespace {

std::string Texto(const db::Field* f) { return f && !f->IsNull() ? f->AsString() : std::string(); }

}  // namespace

ContextoLinha ContextoDaNotaAberta(const std::string& textoNatureza) {
    ContextoLinha c;
    c.textoNatureza = textoNatureza;
    NotaAvulsaEmEdicao* nota = NotaAvulsaEmEdicaoAberta();
    db::Query& uf = nota->UFNota();
    uf.Close();
    if (db::Param* p = uf.GetParams().FindParam("SEQUENCIAL_NOTA_SAIDA"))
        p->SetValue(nota->Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
    uf.Open();
    c.ufNota = Texto(uf.FindField("UF_CLIENTE_FORNECEDOR"));
    c.empresa = nota->Nota().FieldByName("CODIGO_EMPRESA").Value();
    ListaNotaAvulsa* lista = ListaNotaAvulsaAberta();
    const db::Field* daLinha = lista->NotasSaida().FindField("UF_EMPRESA");
    c.ufEmpresa = daLinha ? Texto(daLinha) : Texto(lista->Empresas().FindField("UF"));
    return c;
}

core::Variant PesquisaNatureza(ui::Component* dono, const std::string& tipoNatureza, const std::string& tituloNome) {
    // The kind and the title come from this unit's own texts, never from what was typed.
    const std::string sql = "SELECT UPPER(NOME) \"" + tituloNome +
                            "\", CODIGO_NATUREZA_OPERACAO \"Código\" FROM ORVEX_MAT.NATUREZA_OPERACAO WHERE TIPO_NATUREZA = '" +
                            tipoNatureza + "' AND OPERACAO = 'S' ORDER BY NOME";
    auto* dialogo = ui::Create<TF_PesquisaGlobal2>(dono);
    try {
        const core::Variant escolha = dialogo->Open(sql, 2, 1, 1, pgWordSearch);
        dialogo->Free();
        return escolha;
    } catch (...) {
        dialogo->Free();
        throw;
    }
}

core::Variant PesquisaImposto(ui::WinControl* campo) {
    if (campo->CanFocus()) campo->SetFocus();
    db::Query& q = *F_PesquisaGlobal->Query;
    q.Close();
    q.SQL().SetText(
        "SELECT T.CODIGO_TIPO_IMPOSTO \"Código\", T.DESCRICAO \"Nome\" FROM ORVEX_FIS.EMPRESA E, ORVEX_FIS.PAIS_TIPO_IMPOSTO PT,"
        " ORVEX_FIS.TIPO_IMPOSTO T WHERE E.CODIGO_EMPRESA = :EMPRESA AND PT.ID_PAIS = E.ID_PAIS"
        " AND T.CODIGO_TIPO_IMPOSTO = PT.CODIGO_TIPO_IMPOSTO AND T.SAIDA = 1"
        " AND T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4, 11) ORDER BY T.CODIGO_TIPO_IMPOSTO");
    q.ParamByName("EMPRESA").SetValue(NotaAvulsaEmEdicaoAberta()->Nota().FieldByName("CODIGO_EMPRESA").Value());
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = false;
    return F_PesquisaGlobal->Open();
}

core::Variant DescricaoImpostoDigitavel(const core::Variant& tipo) {
    if (tipo.IsNull() || ImpostoGerado(tipo.AsFloat())) return core::Variant();
    const auto r = PrimeiraLinha("SELECT DESCRICAO FROM ORVEX_FIS.TIPO_IMPOSTO WHERE CODIGO_TIPO_IMPOSTO = :T", {{"T", tipo}});
    return r.empty() ? core::Variant() : r[0];
}

}  // namespace tributacao_avulsa
