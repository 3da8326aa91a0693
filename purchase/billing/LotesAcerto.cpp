#include "purchase/billing/LotesAcerto.h"

#include <cmath>
#include <functional>

#include "platform/core/Errors.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "purchase/billing/BancoAcerto.h"

namespace faturamento {

namespace {

core::Variant V(double d) { return core::Variant(d); }

// Numeric columns of one row, null read as 0 (all 0 without the row), read in one query.
class Colunas {
public:
    Colunas(const std::string& tabela, const std::string& chave, double valor, std::initializer_list<const char*> nomes)
        : nomes_(nomes.begin(), nomes.end()), valores_(nomes.size(), 0.0) {
        std::string sql = "SELECT ";
        for (size_t i = 0; i < nomes_.size(); ++i) sql += (i ? ", NVL(" : "NVL(") + nomes_[i] + ", 0)";
        sql += " FROM " + tabela + " WHERE " + chave + " = :K";
        const auto linhas = Le(sql, {{"K", V(valor)}});
        if (linhas.empty()) return;
        for (size_t i = 0; i < nomes_.size(); ++i)
            if (!linhas[0][i].IsNull()) valores_[i] = linhas[0][i].AsFloat();
    }
    double operator()(const std::string& nome) const {
        for (size_t i = 0; i < nomes_.size(); ++i)
            if (nomes_[i] == nome) return valores_[i];
        throw core::Exception("Coluna não lida: " + nome);
    }

private:
    std::vector<std::string> nomes_;
    std::vector<double> valores_;
};

// The company's parameters the lot calculation and the funds read.
Colunas Parametros(const ContextoAcerto& c) {
    return Colunas("ORVEX_PEC.PARAMETROS", "CODIGO_EMPRESA", c.empresa,
                   {"UTILIZA_ALIQUOTA_DESCONTO", "SOMA_DEVOLUCAO_NOTA_ENTRADA", "AGRUPAR_ITENS_VALOR_UNITARIO",
                    "GERA_ICMS_NFP", "DESCONTAR_FUNDEPEC", "ALIQUOTA_FUNDEPEC", "DESCONTAR_FUNDEINFRA",
                    "FUNDESA_CALCULAR"});
}

Colunas Ordem(const ContextoAcerto& c) {
    return Colunas("ORVEX_PEC.ORDEM_COMPRA_GADO", "ID_ORDEM_COMPRA_GADO", c.ordem, {"PESO_MORTO", "FUNRURAL_LIVRE"});
}

double Acerto(const ContextoAcerto& c, const char* coluna) {
    return Colunas("ORVEX_PEC.ACERTO", "ID_ACERTO", c.idAcerto, {coluna})(coluna);
}

// What the calculation of a lot reads of the company and the order, read once for it.
struct Leitura {
    explicit Leitura(const ContextoAcerto& c) : param(Parametros(c)), ordem(Ordem(c)) {}
    Colunas param;
    Colunas ordem;
};

double Vendedor(const ContextoAcerto& c) {
    return Numero("SELECT ID_ENTIDADE FROM ORVEX_PEC.PROPRIEDADE_RURAL WHERE ID_PROPRIEDADE_RURAL = :P",
                  {{"P", V(c.propriedade)}});
}

}  // namespace

double LinhaAcerto::Numero(const std::string& coluna) const {
    const core::Variant v = Valor(coluna);
    return v.IsNull() ? 0 : v.AsFloat();
}

std::vector<core::Variant> LinhaAcerto::Valores(std::initializer_list<const char*> colunas) const {
    std::vector<core::Variant> valores;
    valores.reserve(colunas.size());
    for (const char* coluna : colunas) valores.push_back(Valor(coluna));
    return valores;
}

std::vector<double> LinhaAcerto::Numeros(std::initializer_list<const char*> colunas) const {
    std::vector<double> numeros;
    numeros.reserve(colunas.size());
    for (const core::Variant& v : Valores(colunas)) numeros.push_back(v.IsNull() ? 0 : v.AsFloat());
    return numeros;
}

core::Variant LinhaGravada::Valor(const std::string& coluna) const {
    return faturamento::Valor("SELECT " + coluna + " FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = :A", {{"A", V(id_)}});
}

std::vector<core::Variant> LinhaGravada::Valores(std::initializer_list<const char*> colunas) const {
    if (colunas.size() == 0) return {};
    std::string sql;
    for (const char* coluna : colunas) sql += (sql.empty() ? "SELECT " : ", ") + std::string(coluna);
    auto linhas = Le(sql + " FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = :A", {{"A", V(id_)}});
    if (linhas.empty()) return std::vector<core::Variant>(colunas.size());
    return std::move(linhas[0]);
}

void LinhaGravada::Escreve(const std::string& coluna, const core::Variant& valor) {
    Executa("UPDATE ORVEX_PEC.ACERTO SET " + coluna + " = :V WHERE ID_ACERTO = :A", {{"V", valor}, {"A", V(id_)}});
}

core::Variant LinhaDoConjunto::Valor(const std::string& coluna) const { return d_.FieldByName(coluna).Value(); }

void LinhaDoConjunto::Escreve(const std::string& coluna, const core::Variant& valor) {
    if (d_.State() == db::DataSetState::Browse) d_.Edit();
    d_.FieldByName(coluna).SetValue(valor);
}

void LinhaDoConjunto::Grava() {
    if (d_.State() == db::DataSetState::Browse) d_.Edit();
    d_.Post();
    if (d_.UpdatesPending()) {
        d_.ApplyUpdates();
        d_.CommitUpdates();
    }
}

void LinhaDoConjunto::Inicia() {
    antes_.clear();
    for (int i = 0; i < d_.FieldCount(); ++i) {
        const db::Field& f = d_.Fields(i);
        if (f.GetFieldKind() == db::FieldKind::Data) antes_.emplace_back(f.FieldName(), f.Value());
    }
}

void LinhaDoConjunto::Confirmada() {
    if (d_.Active() && d_.State() == db::DataSetState::Browse) d_.Edit();
}

void LinhaDoConjunto::Desfeita() {
    if (!d_.Active()) return;
    d_.RestoreCommittedUpdates();
    if (d_.State() == db::DataSetState::Browse) d_.Edit();
    for (const auto& [campo, valor] : antes_) d_.FieldByName(campo).SetValue(valor);
}

std::string UfPropriedade(const ContextoAcerto& c) {
    auto v = Valor("SELECT CI.UF FROM ORVEX_PEC.PROPRIEDADE_RURAL P, ORVEX_FIN.CEP CE, ORVEX_FIN.CIDADE CI "
                   "WHERE P.ID_PROPRIEDADE_RURAL = :P AND CE.CEP = P.CEP AND CI.ID_CIDADE = CE.CODIGO_CIDADE",
                   {{"P", V(c.propriedade)}});
    return v.IsNull() ? "" : v.AsString();
}

namespace {

std::string UfEmpresa(const ContextoAcerto& c) {
    auto v = Valor("SELECT UF FROM ORVEX_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E", {{"E", V(c.empresa)}});
    return v.IsNull() ? "" : v.AsString();
}

double N(const core::Variant& v) { return v.IsNull() ? 0 : v.AsFloat(); }

}  // namespace

double BuscaAliquotaFunrural(double empresa, double idEntidade) {
    auto linhas = Le(
        "SELECT NVL(PE.INCIDENCIA_FUNRURAL, 'R'), E.TIPO_ENTIDADE, P.FUNRURAL_PESSOA_FISICA, "
        "P.FUNRURAL_PESSOA_JURIDICA, PE.ALIQUOTA_FUNRURAL FROM ORVEX_VEN.ENTIDADE E, ORVEX_PEC.PECUARISTA PE, "
        "ORVEX_PEC.PARAMETROS P WHERE E.ID_ENTIDADE = :ENT AND PE.ID_ENTIDADE = E.ID_ENTIDADE "
        "AND P.CODIGO_EMPRESA = :E",
        {{"ENT", V(idEntidade)}, {"E", V(empresa)}});
    if (linhas.empty()) return 0;
    const Linha& l = linhas[0];
    if (l[0].AsString() != "R") return N(l[4]);
    return N(!l[1].IsNull() && l[1].AsString() == "F" ? l[2] : l[3]);
}

double AliquotaFunrural(const ContextoAcerto& c) { return AliquotaFunrural(c, LinhaGravada(c.idAcerto)); }

namespace {

// The stored rate (aliquotaGravada) is read only for a natural-person seller of an altered settlement.
double AliquotaFunrural(const ContextoAcerto& c, const std::function<double()>& aliquotaGravada, const Leitura& lido) {
    double r = 0;
    const double vendedor = Vendedor(c);
    if (lido.param("UTILIZA_ALIQUOTA_DESCONTO") != 0) {
        r = BuscaAliquotaFunrural(c.empresa, vendedor);
    } else {
        auto tipo = Valor("SELECT TIPO_ENTIDADE FROM ORVEX_VEN.ENTIDADE WHERE ID_ENTIDADE = :E", {{"E", V(vendedor)}});
        if (!tipo.IsNull() && tipo.AsString() == "F") {
            if (c.situacaoAcerto == "N")
                r = c.usa23 ? 2.3 : BuscaAliquotaFunrural(c.empresa, vendedor);
            else
                r = aliquotaGravada();
        }
    }
    return lido.ordem("FUNRURAL_LIVRE") == 1 ? 0 : r;
}

DadosCalculo CarregaDados(const ContextoAcerto& c, double lote, const Leitura& lido) {
    DadosCalculo d;
    const Binds acertoLote{{"A", V(c.idAcerto)}, {"L", V(lote)}};
    d.porArroba = Valor("SELECT ORVEX_PEC.PKG_PARAM_ORDEM_COMPRA_GADO.UNIDADE_COMPRA(:E) FROM DUAL",
                        {{"E", V(c.empresa)}})
                      .AsString() == "@";
    d.tipoPesoOrdem = lido.ordem("PESO_MORTO") == 0 ? 'V' : 'M';
    d.funruralLivre = lido.ordem("FUNRURAL_LIVRE") == 1;
    d.despesasAcessorias =
        Numero("SELECT ORVEX_PEC.PKG_ACERTO.IMPRIME_DESPESAS_ACESSORIAS(:O) FROM DUAL", {{"O", V(c.ordem)}}) != 0;
    const std::string uf = UfPropriedade(c);
    d.ufSaoPaulo = uf == "SP";
    auto regiao = Le("SELECT CODIGO_REGIAO_UF FROM ORVEX_MAT.ESTADO WHERE UF = :U", {{"U", core::Variant(uf)}});
    d.regiaoDE = !regiao.empty() && !regiao[0][0].IsNull() && regiao[0][0].AsString() == "DE";
    d.somaDevolucao = lido.param("SOMA_DEVOLUCAO_NOTA_ENTRADA") == 1;
    if (!regiao.empty()) {
        for (const auto& l : Le("SELECT P.ID_LOTE_ABATE, NVL(P.ID_ESPECIE_GADO_NOTA, 0), P.ID_CLASSIFICACAO_PESAGEM, "
                                "P.TIPO_PESO, P.QUANTIDADE, P.QUANTIDADE_ACERTO, P.VALOR_UNITARIO, P.PESO_LIQUIDO, "
                                "P.PESO FROM ORVEX_PEC.LOTE_ABATE_PRECO P WHERE P.ID_LOTE_ABATE = :L OR "
                                "P.ID_LOTE_ABATE IN (SELECT ID_LOTE_ABATE FROM ORVEX_PEC.ACERTO_LOTE WHERE ID_ACERTO = :A)",
                                acertoLote)) {
            LinhaPreco p;
            p.lote = N(l[0]);
            p.especieNota = static_cast<int>(N(l[1]));
            p.temClassificacao = !l[2].IsNull();
            p.tipoPeso = l[3].IsNull() ? ' ' : l[3].AsString()[0];
            p.quantidade = N(l[4]);
            p.quantidadeAcerto = N(l[5]);
            p.valorUnitario = N(l[6]);
            p.pesoLiquido = N(l[7]);
            p.peso = N(l[8]);
            d.precos.push_back(p);
        }
    }
    for (const auto& l : Le("SELECT ID_LOTE_ABATE FROM ORVEX_PEC.ACERTO_LOTE WHERE ID_ACERTO = :A", {{"A", V(c.idAcerto)}}))
        d.lotesLigados.push_back(N(l[0]));
    for (const auto& l : Le("SELECT D.QUANTIDADE, D.VALOR_UNITARIO FROM ORVEX_PEC.ACERTO_DEVOLUCAO D, "
                            "ORVEX_PEC.ESPECIE_GADO E WHERE D.ID_ACERTO = :A AND E.ID_ESPECIE_GADO = D.ID_ESPECIE_GADO",
                            {{"A", V(c.idAcerto)}}))
        d.devolucoes.push_back({N(l[0]), N(l[1])});
    for (const auto& l : Le("SELECT NVL(ALIQUOTA_ICMS, 0), NVL(VALOR_ICMS, 0), NVL(VALOR_ICMS_FRETE_REC_ORIGEM, 0), "
                            "NVL(ID_ACERTO, 0) FROM ORVEX_PEC.NOTA_FISCAL_PRODUTOR WHERE ID_ORDEM_COMPRA_GADO = "
                            "(SELECT ID_ORDEM_COMPRA_GADO FROM ORVEX_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = :L)",
                            {{"L", V(lote)}}))
        d.notasProdutor.push_back({N(l[0]), N(l[1]), N(l[2]), N(l[3])});
    d.cabecasNotasProdutor = Numero(
        "SELECT SUM(I.QUANTIDADE) FROM ORVEX_PEC.ITEM_NOTA_FISCAL_PRODUTOR I, ORVEX_PEC.NOTA_FISCAL_PRODUTOR N "
        "WHERE N.ID_ORDEM_COMPRA_GADO = :O AND I.ID_NOTA_FISCAL_PRODUTOR = N.ID_NOTA_FISCAL_PRODUTOR",
        {{"O", V(c.ordem)}});
    return d;
}

}  // namespace

double AliquotaFunrural(const ContextoAcerto& c, const LinhaAcerto& linha) {
    return AliquotaFunrural(c, [&] { return linha.Numero("ALIQUOTA_FUNRURAL"); }, Leitura(c));
}

DadosCalculo CarregaDados(const ContextoAcerto& c, double lote) {
    DadosCalculo d = CarregaDados(c, lote, Leitura(c));
    d.pessoaJuridica = Acerto(c, "ACERTO_PESSOA_JURIDICA") == 1;
    return d;
}

namespace {

std::optional<ProgramaBonus> LeProgramaBonus(const ContextoAcerto& c, double lote, const DadosCalculo& d) {
    auto l = Le("SELECT B.BONUS_FIDELIDADE, BL.BONUS_UE, BL.BONUS_PESO, BL.BONUS_ACABAMENTO, BL.BONUS_IDADE, "
                "LA.HABILITADO_UE, O.PARTICIPA_PROGRAMA_BONUS FROM ORVEX_PEC.BONUS_PECUARISTA B, "
                "ORVEX_PEC.BONUS_PECUARISTA_LOTE BL, ORVEX_PEC.LOTE_ABATE LA, ORVEX_PEC.ORDEM_COMPRA_GADO O "
                "WHERE LA.ID_LOTE_ABATE = :L AND O.ID_ORDEM_COMPRA_GADO = LA.ID_ORDEM_COMPRA_GADO "
                "AND B.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO AND BL.ID_BONUS_PECUARISTA = B.ID_BONUS_PECUARISTA "
                "AND BL.ID_LOTE_ABATE = LA.ID_LOTE_ABATE",
                {{"L", V(lote)}});
    if (l.empty()) return std::nullopt;
    ProgramaBonus p;
    p.fidelidade = N(l[0][0]);
    p.ue = N(l[0][1]);
    p.peso = N(l[0][2]);
    p.acabamento = N(l[0][3]);
    p.idade = N(l[0][4]);
    p.habilitadoUE = N(l[0][5]) == 1;
    p.participa = N(l[0][6]) == 1;
    (void)d;
    const Colunas gravado("ORVEX_PEC.ACERTO", "ID_ACERTO", c.idAcerto, {"VALOR_BONUS_FIDELIDADE", "VALOR_BONUS_QUALIDADE"});
    p.fidelidadeGravada = gravado("VALOR_BONUS_FIDELIDADE");
    p.qualidadeGravada = gravado("VALOR_BONUS_QUALIDADE");
    return p;
}

bool OutroLoteLigado(const DadosCalculo& d, double lote) {
    for (double l : d.lotesLigados)
        if (l != lote) return true;
    return false;
}

}  // namespace

ValoresAcerto CalculaLote(const ContextoAcerto& c, double lote) { return CalculaLote(c, LinhaGravada(c.idAcerto), lote); }

ValoresAcerto CalculaLote(const ContextoAcerto& c, const LinhaAcerto& linha, double lote) {
    ValoresAcerto v;
    const Leitura lido(c);
    DadosCalculo d = CarregaDados(c, lote, lido);
    const std::vector<double> gravado =
        linha.Numeros({"ACERTO_PESSOA_JURIDICA", "ALIQUOTA_FUNRURAL", "VALOR_INCENTIVO"});
    d.pessoaJuridica = gravado[0] == 1;
    const double r = AliquotaFunrural(c, [&] { return gravado[1]; }, lido);
    const double incentivoGravado = gravado[2];
    long long incentivo = incentivoGravado > 0 ? std::llround(incentivoGravado * 10000) : 0;
    incentivo += BuscaValorIncentivoPrecoce(c.empresa, c.idAcerto, lote);
    v.aliquotaFunrural = r;
    v.valorIncentivo = static_cast<double>(incentivo) / 10000;
    auto integral = Le("SELECT NVL(INTEGRAL, 0) FROM ORVEX_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = :L", {{"L", V(lote)}});
    if (integral.empty()) return v;
    const bool fora = UfPropriedade(c) != UfEmpresa(c);
    ParametrosSubTotal p;
    p.aliquotaFunrural = r;
    p.situacao = N(integral[0][0]) == 1 ? 1 : 0;
    p.despesa = c.despesas;
    p.adiantamentoIcms = c.adiantamento;
    p.quantidadeItem = QuantidadeItens(d);
    p.valorIncentivo = v.valorIncentivo;
    p.ratearValorUnitario = lido.param("AGRUPAR_ITENS_VALOR_UNITARIO") == 1;
    const ParametrosSubTotal bonusP = p;
    if (fora) {
        auto icms = Le("SELECT NVL(SUM(VALOR_ICMS), 0), NVL(SUM(VALOR_ICMS_FRETE_REC_ORIGEM), 0) "
                       "FROM ORVEX_PEC.NOTA_FISCAL_PRODUTOR WHERE ID_ACERTO = :A",
                       {{"A", V(c.idAcerto)}});
        v.icmsOrigem = N(icms[0][0]);
        v.icmsOrigemFrete = N(icms[0][1]);
        p.adiantamentoIcms = v.icmsOrigem + v.icmsOrigemFrete;
    }
    const SubTotal st = CalculaSubTotal(d, p);
    std::optional<Bonus> bonus;
    if (Numero("SELECT PROGRAMA_BONUS FROM ORVEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO WHERE CODIGO_EMPRESA = :E",
               {{"E", V(c.empresa)}}) == 1)
        bonus = CalculaBonus(LeProgramaBonus(c, lote, d), BaseBonus(d, lote, bonusP), OutroLoteLigado(d, lote));
    EntradaFinal e;
    e.lote = lote;
    e.aliquotaFunrural = r;
    e.funrural = st.funrural;
    e.adiantamento = c.adiantamento + c.adiantamentoCompra;
    e.bonusFidelidade = bonus ? bonus->fidelidade : 0;
    e.bonusQualidade = bonus ? bonus->qualidade : 0;
    e.foraEstado = fora;
    std::optional<Figuras> f;
    if (fora) {
        e.subtotalNota = st.subtotalNota;
        e.idAcerto = lido.param("GERA_ICMS_NFP") == 1 && !d.pessoaJuridica ? c.idAcerto : 0;
        f = FigurasForaEstado(d, e);
    } else {
        e.subtotalNota = st.subtotalSemAdianta;
        f = FigurasDentroEstado(d, e);
        v.icmsOrigem = f ? f->icmsOrigem : 0;
    }
    const Figuras fig = f.value_or(Figuras{});
    v.valorBruto = fig.subtotal;
    v.valorFunrural = fig.desconto;
    v.valorAdiantamento = fig.adiantamentos;
    v.bonusFidelidade = fig.bonusFidelidade;
    v.bonusQualidade = fig.bonusQualidade;
    v.valorLiquido = c.deduzAdiantamento ? fig.totalLiquido - fig.adiantamentos : fig.totalLiquido;
    v.percFidelidade = bonus ? bonus->percFidelidade : 0;
    v.percQualidade = bonus ? bonus->percQualidade : 0;
    if (lido.param("DESCONTAR_FUNDEPEC") == 1) v.aliquotaFundepec = lido.param("ALIQUOTA_FUNDEPEC");
    return v;
}

namespace {

void EscreveValores(LinhaAcerto& linha, const ContextoAcerto& c, const ValoresAcerto& v) {
    EscreveColunas(linha, {{"VALOR_BRUTO", v.valorBruto},
                           {"VALOR_LIQUIDO", v.valorLiquido},
                           {"ICMS_ORIGEM", v.icmsOrigem},
                           {"ICMS_ORIGEM_FRETE", v.icmsOrigemFrete},
                           {"ALIQUOTA_FUNRURAL", v.aliquotaFunrural},
                           {"VALOR_FUNRURAL", v.valorFunrural},
                           {"VALOR_ADIANTAMENTO", v.valorAdiantamento},
                           {"ADIANTAMENTO_COMPRA", c.adiantamentoCompra},
                           {"VALOR_DESPESAS", c.despesas},
                           {"VALOR_BONUS_FIDELIDADE", v.bonusFidelidade},
                           {"VALOR_BONUS_QUALIDADE", v.bonusQualidade},
                           {"BONUS_FIDELIDADE", v.percFidelidade},
                           {"BONUS_QUALIDADE", v.percQualidade},
                           {"VALOR_INCENTIVO", v.valorIncentivo}});
    if (v.aliquotaFundepec) linha.Escreve("ALIQUOTA_FUNDEPEC", V(*v.aliquotaFundepec));
}

// Returns are treated as the company's materials default says unless the settlement says.
void DevolucaoFinanceiraPadrao(LinhaAcerto& linha, const ContextoAcerto& c) {
    if (!linha.Nulo("DEVOLUCAO_FINANCEIRA")) return;
    const core::Variant padrao =
        Valor("SELECT DECODE(NVL(DEVOLUCAO_MT_PRIMA_DEFAULT, 'SD'), 'SD', 'OC', DEVOLUCAO_MT_PRIMA_DEFAULT) "
              "FROM ORVEX_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = :E",
              {{"E", V(c.empresa)}});
    if (!padrao.IsNull()) linha.Escreve("DEVOLUCAO_FINANCEIRA", padrao);
}

// Whole when its first price row settles every head (also without price rows).
void MarcaIntegral(double lote) {
    auto l = Le("SELECT QUANTIDADE, QUANTIDADE_ACERTO FROM ORVEX_PEC.LOTE_ABATE_PRECO WHERE ID_LOTE_ABATE = :L "
                "ORDER BY ID_LOTE_ABATE_PRECO",
                {{"L", V(lote)}});
    const bool integral = l.empty() || N(l[0][0]) == N(l[0][1]);
    Executa("UPDATE ORVEX_PEC.LOTE_ABATE SET INTEGRAL = :I WHERE ID_LOTE_ABATE = :L",
            {{"I", V(integral ? 1 : 0)}, {"L", V(lote)}});
}

bool TemLotes(const ContextoAcerto& c) {
    return Numero("SELECT COUNT(*) FROM ORVEX_PEC.ACERTO_LOTE WHERE ID_ACERTO = :A", {{"A", V(c.idAcerto)}}) > 0;
}

}  // namespace

void EscreveColunas(LinhaAcerto& linha, std::initializer_list<std::pair<const char*, double>> valores) {
    for (const auto& [coluna, valor] : valores) linha.Escreve(coluna, V(valor));
}

void NaTransacaoDaLinha(LinhaAcerto& linha, const std::function<void()>& passos) {
    linha.Inicia();
    try {
        EmTransacao(passos);
    } catch (...) {
        linha.Desfeita();
        throw;
    }
    linha.Confirmada();
}

void VinculaNotasProdutor(double propriedade, double nota, double idAcerto, double ordem) {
    // an invoice another settlement holds stays with it
    Executa("UPDATE ORVEX_PEC.NOTA_FISCAL_PRODUTOR SET ID_ACERTO = :A WHERE ID_ORDEM_COMPRA_GADO = :O "
            "AND ID_PROPRIEDADE_RURAL = :P AND (:N = 0 OR ID_NOTA_FISCAL_PRODUTOR = :N) "
            "AND (ID_ACERTO IS NULL OR ID_ACERTO = :A)",
            {{"A", V(idAcerto)}, {"O", V(ordem)}, {"P", V(propriedade)}, {"N", V(nota)}});
}

std::optional<std::string> RecusaLote(ContextoAcerto& c, bool remocao) {
    return RecusaLote(c, LinhaGravada(c.idAcerto), remocao);
}

std::optional<std::string> RecusaLote(ContextoAcerto& c, const LinhaAcerto& linha, bool remocao) {
    if (Acerto(c, "ENCERRADO") == 1) return std::string();
    const bool pj = linha.Numero("ACERTO_PESSOA_JURIDICA") == 1;
    const Binds acerto{{"A", V(c.idAcerto)}};
    if (!remocao && !pj) {
        const Binds ordemFazenda{{"O", V(c.ordem)}, {"P", V(c.propriedade)}, {"A", V(c.idAcerto)}};
        const std::string daFazenda =
            " FROM ORVEX_PEC.NOTA_FISCAL_PRODUTOR WHERE ID_ORDEM_COMPRA_GADO = :O AND ID_PROPRIEDADE_RURAL = :P";
        if (Numero("SELECT COUNT(*)" + daFazenda + " AND ID_ACERTO = :A", ordemFazenda) == 0)
            VinculaNotasProdutor(c.propriedade, 0, c.idAcerto, c.ordem);
        if (Numero("SELECT COUNT(*)" + daFazenda + " AND ID_ACERTO = :A", ordemFazenda) == 0)
            return std::string("Operação não permitida! \rInforme as notas ficais do produtor");
    }
    if (pj && Numero("SELECT COUNT(*) FROM ORVEX_PEC.ACERTO_NOTA_FISCAL WHERE ID_ACERTO = :A", acerto) > 0)
        return std::string("Atenção! Antes de remover/adicionar Lotes no Acerto é preciso excluir as Notas "
                           "relacionadas no grupo NF PJ / NFe.");
    if (Numero("SELECT COUNT(*) FROM ORVEX_PEC.ADIANTAMENTO_NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = "
               "(SELECT SEQUENCIAL_NOTA_ENTRADA FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = :A)",
               acerto) > 0)
        return std::string("Operação não Permitida!\rPara Prosseguir Exclua os Adiantamentos Lançados neste Acerto.");
    if (remocao && Numero("SELECT COUNT(*) FROM ORVEX_PEC.ACERTO_DEVOLUCAO WHERE ID_ACERTO = :A", acerto) > 0)
        return std::string("Operação não Permitida!\rPara Prosseguir Exclua as Devoluções Lançadas neste Acerto.");
    return std::nullopt;
}

void AdicionaLote(ContextoAcerto& c, double lote) {
    LinhaGravada linha(c.idAcerto);
    AdicionaLote(c, linha, lote);
}

void AdicionaLote(ContextoAcerto& c, LinhaAcerto& linha, double lote) {
    NaTransacaoDaLinha(linha, [&] {
        EscreveValores(linha, c, CalculaLote(c, linha, lote));
        DevolucaoFinanceiraPadrao(linha, c);
        linha.Grava();
        c.situacaoAcerto = "A";
        // the category, and what the first storing of a new row leaves out
        const std::vector<core::Variant> deixados =
            linha.Valores({"VALOR_INCENTIVO", "ALIQUOTA_FUNDEPEC", "DEVOLUCAO_FINANCEIRA"});
        Executa("UPDATE ORVEX_PEC.ACERTO SET SEQUENCIAL_CATEGORIA_ENTRADA = :C, VALOR_INCENTIVO = :VI, "
                "ALIQUOTA_FUNDEPEC = :FP, DEVOLUCAO_FINANCEIRA = :DF WHERE ID_ACERTO = :A",
                {{"C", V(c.categoriaEntrada)},
                 {"VI", V(deixados[0].IsNull() ? 0 : deixados[0].AsFloat())},
                 {"FP", deixados[1]},
                 {"DF", deixados[2]},
                 {"A", V(c.idAcerto)}});
        MarcaIntegral(lote);
        Executa("INSERT INTO ORVEX_PEC.ACERTO_LOTE (ID_ACERTO_LOTE, ID_ACERTO, ID_LOTE_ABATE) "
                "VALUES (ORVEX_PEC.SQ_ACERTO_LOTE.NEXTVAL, :A, :L)",
                {{"A", V(c.idAcerto)}, {"L", V(lote)}});
        // the invoice the post made or rewrote
        if (const double nota = Acerto(c, "SEQUENCIAL_NOTA_ENTRADA"); nota > 0) c.notaEntrada = nota;
        if (!c.nfTerceiros) GeraItemPrecoce(c.empresa, c.idAcerto, lote, c.notaEntrada, 0);
        if (!c.nfTerceiros && TemLotes(c)) CalculaFundos(c);
    });
}

void RetiraLote(ContextoAcerto& c, double lote) {
    LinhaGravada linha(c.idAcerto);
    RetiraLote(c, linha, lote);
}

void RetiraLote(ContextoAcerto& c, LinhaAcerto& linha, double lote) {
    NaTransacaoDaLinha(linha, [&] {
        Executa("UPDATE ORVEX_PEC.LOTE_ABATE SET INTEGRAL = 1 WHERE ID_LOTE_ABATE = :L AND NVL(INTEGRAL, 0) = 0",
                {{"L", V(lote)}});
        RetiraIncentivoPrecoce(linha, lote);
        Executa("DELETE FROM ORVEX_PEC.ACERTO_LOTE WHERE ID_ACERTO = :A AND ID_LOTE_ABATE = :L",
                {{"A", V(c.idAcerto)}, {"L", V(lote)}});
        auto restante = Le("SELECT MIN(ID_LOTE_ABATE) FROM ORVEX_PEC.ACERTO_LOTE WHERE ID_ACERTO = :A",
                           {{"A", V(c.idAcerto)}});
        if (!restante[0][0].IsNull())
            EscreveValores(linha, c, CalculaLote(c, linha, N(restante[0][0])));
        else
            Executa("DELETE FROM ORVEX_PEC.OCORRENCIA_ACERTO WHERE ID_ACERTO = :A", {{"A", V(c.idAcerto)}});
        linha.Grava();
        DesfazFundos(c);
    });
}

long long BuscaValorIncentivoPrecoce(double empresa, double idAcerto, double lote) {
    if (Numero("SELECT NVL(UTILIZA_NOVILHO_PRECOCE, 0) FROM ORVEX_PEC.PARAMETROS WHERE CODIGO_EMPRESA = :E",
               {{"E", V(empresa)}}) != 1)
        return 0;
    const std::string disponivel =
        " AND NVL(L.VALOR_INCENTIVO, 0) > 0 AND NVL(L.EH_NOVILHO_PRECOCE, 0) = 1 AND NVL(L.INCENTIVO_UTILIZADO, 0) <> 1";
    const double total =
        lote == 0 ? Numero("SELECT SUM(L.VALOR_INCENTIVO) FROM ORVEX_PEC.LOTE_ABATE L, ORVEX_PEC.ACERTO_LOTE A "
                           "WHERE A.ID_ACERTO = :A AND L.ID_LOTE_ABATE = A.ID_LOTE_ABATE" + disponivel,
                           {{"A", V(idAcerto)}})
                  : Numero("SELECT SUM(L.VALOR_INCENTIVO) FROM ORVEX_PEC.LOTE_ABATE L WHERE L.ID_LOTE_ABATE = :L" +
                               disponivel,
                           {{"L", V(lote)}});
    return std::llround(total * 10000);
}

double IncentivoAposRetirada(double incentivoAcerto, double incentivoLote) {
    const long long lote = std::llround(incentivoLote * 10000);
    const long long acerto = std::llround(incentivoAcerto * 10000);
    if (lote <= 0 || acerto <= 0) return incentivoAcerto;
    return lote > acerto ? 0 : static_cast<double>(acerto - lote) / 10000;
}

void RetiraIncentivoPrecoce(LinhaAcerto& linha, double lote) {
    const double v = std::max(0.0, Numero("SELECT VALOR_INCENTIVO FROM ORVEX_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = :L",
                                          {{"L", V(lote)}}));
    Executa("UPDATE ORVEX_PEC.LOTE_ABATE SET INCENTIVO_UTILIZADO = 0 WHERE ID_LOTE_ABATE = :L", {{"L", V(lote)}});
    linha.Escreve("VALOR_INCENTIVO", V(IncentivoAposRetirada(linha.Numero("VALOR_INCENTIVO"), v)));
}

void GeraItemPrecoce(double empresa, double idAcerto, double lote, double notaEntrada, int complemento) {
    if (empresa == 0 || idAcerto == 0 || lote == 0 || notaEntrada == 0 || complemento == 1) return;
    Executa("BEGIN ORVEX_PEC.PKG_ACERTO.GERA_ITEM_PRECOCE(:E, :A, :N, :L); "
            "ORVEX_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO_FATURAMENTO(:N, :E); END;",
            {{"E", V(empresa)}, {"A", V(idAcerto)}, {"N", V(notaEntrada)}, {"L", V(lote)}});
}

namespace {

void Fundo(const ContextoAcerto& c, const char* procedimento) {
    Executa(std::string("BEGIN ORVEX_PEC.PKG_ACERTO.") + procedimento + "(:A, :E); END;",
            {{"A", V(c.idAcerto)}, {"E", V(c.empresa)}});
}

}  // namespace

void CalculaFundos(const ContextoAcerto& c) {
    const Colunas param = Parametros(c);
    if (param("DESCONTAR_FUNDEPEC") == 1) Fundo(c, "CALCULAR_FUNDEPEC");
    if (param("DESCONTAR_FUNDEINFRA") == 1) Fundo(c, "CALCULAR_FUNDEINFRA");
    if (param("FUNDESA_CALCULAR") == 1 && !c.nfTerceiros && TemLotes(c)) Fundo(c, "CALCULAR_FUNDESA");
}

void DesfazFundos(const ContextoAcerto& c) {
    for (const char* p : {"DESFAZER_FUNDEPEC", "DESFAZER_FUNDESA", "DESFAZER_FUNDEINFRA"}) Fundo(c, p);
}

void RecalculaFundepec(const ContextoAcerto& c) {
    EmTransacao([&] {
        Fundo(c, "DESFAZER_FUNDEPEC");
        Fundo(c, "CALCULAR_FUNDEPEC");
    });
}

void TfsaDaNota(double notaEntrada, double empresa, bool calcula, double idAcerto) {
    EmTransacao([&] {
        Executa(std::string("BEGIN ORVEX_PEC.PKG_ACERTO.") + (calcula ? "CALCULAR_TFSA" : "DESFAZER_TFSA") +
                    "(:N, :E); END;",
                {{"N", V(notaEntrada)}, {"E", V(empresa)}});
        // the discount closes the settlement; undone, the settlement is open again
        Executa("UPDATE ORVEX_PEC.ACERTO SET ENCERRADO = :E WHERE ID_ACERTO = :A",
                {{"E", V(calcula ? 1 : 0)}, {"A", V(idAcerto)}});
    });
}

}  // namespace faturamento
