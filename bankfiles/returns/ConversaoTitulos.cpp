#include "bankfiles/returns/ConversaoTitulos.h"

#include <cmath>
#include <memory>
#include <set>

#include <fmt/format.h>

#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"

namespace conversao {

namespace {

std::unique_ptr<db::Query> Consulta(const std::string& sql) {
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName("Data_Base");
    q->SQL().SetText(sql);
    return q;
}

std::string Numero(double v) { return fmt::format("{}", static_cast<long long>(v)); }

// "(k1, k2)"; the typed keys are numbers already, so they go into the text as they are.
std::string Lista(const std::vector<double>& chaves) {
    std::string r;
    for (double k : chaves) r += (r.empty() ? "" : ", ") + Numero(k);
    return "(" + (r.empty() ? std::string("NULL") : r) + ")";
}

Resultado Falha(TipoRecusa tipo, std::string texto) { return Recusa{tipo, std::move(texto)}; }

// The suppliers sharing a registration with the conversion's supplier.
const char* const kGrupoFornecedor =
    "SELECT F2.CODIGO_FORNECEDOR FROM ORVEX_MAT.FORNECEDOR F1, ORVEX_MAT.FORNECEDOR F2"
    " WHERE F1.CODIGO_FORNECEDOR = :FORNECEDOR AND (F2.CGC = F1.CGC OR F2.CGC_MATRIZ = F1.CGC_MATRIZ"
    " OR F2.CGC = F1.CGC_MATRIZ OR F2.CGC_MATRIZ = F1.CGC)";

// An open title of the conversion: unsettled, of the chosen company and a permitted one, with
// something still to pay.
const char* const kTituloAberto =
    "T.DATA_BAIXA IS NULL AND (T.CODIGO_EMPRESA = :EMPRESA OR :EMPRESA = 0)"
    " AND T.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM ORVEX.EMPRESAS_PERMITIDAS)"
    " AND ORVEX_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR) > 0";

std::unique_ptr<db::Query> TitulosDigitados(const Conversao& c, const std::vector<double>& chaves, const std::string& campos,
                                            bool doGrupo) {
    auto q = Consulta("SELECT " + campos + " FROM ORVEX_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR IN " +
                      Lista(chaves) + " AND " + kTituloAberto + " AND T.CODIGO_FORNECEDOR " +
                      (doGrupo ? "IN (" : "NOT IN (") + kGrupoFornecedor + ") ORDER BY T.SEQUENCIAL_TITULO_PAGAR");
    q->ParamByName("EMPRESA").SetAsFloat(c.empresa);
    q->ParamByName("FORNECEDOR").SetAsFloat(c.fornecedor);
    q->Open();
    return q;
}

void Executa(const std::string& sql, const std::vector<std::pair<std::string, core::Variant>>& params) {
    auto q = Consulta(sql);
    for (const auto& [nome, valor] : params) q->ParamByName(nome).SetValue(valor);
    q->ExecSQL();
}

core::Variant Escalar(const std::string& sql, const std::vector<std::pair<std::string, core::Variant>>& params) {
    auto q = Consulta(sql);
    for (const auto& [nome, valor] : params) q->ParamByName(nome).SetValue(valor);
    q->Open();
    return q->IsEmpty() ? core::Variant() : q->Fields(0).AsVariant();
}

double Parametro(const std::string& coluna, double empresa) {
    auto v = Escalar("SELECT " + coluna + " FROM ORVEX_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :E", {{"E", empresa}});
    return v.IsNull() ? 0 : v.AsFloat();
}

double SomaArredondada(const std::vector<Destino>& destinos) {
    double soma = 0;
    for (const auto& d : destinos) soma += d.valor;
    return ArredondaValor(2, soma);
}

const char* const kMenor =
    "A soma do Valor dos Títulos de Destino não pode ser menor que o Valor Total da Origem! Por favor, verifique!";

// Cost rows of the new title, spread as the origin titles' (listed under IN-list key 0).
void RateiaCusto(const Destino& d) {
    const double empenho = Parametro("EMPENHO_CONVERSAO_PAGAR", d.empresa);
    Executa("DELETE FROM ORVEX_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :T", {{"T", d.titulo}});
    const std::string agrupa = empenho != 0 ? "NVL(C.CODIGO_OBJETO_CUSTO, 0)" : "C.CODIGO_EMPENHO, NVL(C.CODIGO_OBJETO_CUSTO, 0)";
    auto q = Consulta("SELECT " + std::string(empenho != 0 ? "" : "C.CODIGO_EMPENHO, ") +
                      "NVL(C.CODIGO_OBJETO_CUSTO, 0) CODIGO_OBJETO_CUSTO, SUM(C.VALOR) / (SELECT SUM(X.VALOR) FROM"
                      " ORVEX_FIN.CUSTO_TITULO_PAGAR X WHERE X.SEQUENCIAL_TITULO_PAGAR IN (SELECT NUMERO FROM ORVEX.CLAUSULA_IN"
                      " WHERE CHAVE = 0)) VALOR_PERCENTUAL FROM ORVEX_FIN.CUSTO_TITULO_PAGAR C WHERE C.SEQUENCIAL_TITULO_PAGAR IN"
                      " (SELECT NUMERO FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 0) GROUP BY " + agrupa);
    q->Open();
    for (q->First(); !q->Eof(); q->Next()) {
        const double objeto = q->FieldByName("CODIGO_OBJETO_CUSTO").AsFloat();
        const core::Variant compromisso =
            empenho != 0 ? core::Variant(empenho) : q->FieldByName("CODIGO_EMPENHO").AsVariant();
        Executa("INSERT INTO ORVEX_FIN.CUSTO_TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_OBJETO_CUSTO, VALOR, CODIGO_EMPENHO)"
                " VALUES (:T, :O, ROUND(:V * :P, 2), :E)",
                {{"T", d.titulo},
                 {"O", objeto == 0 ? core::Variant() : core::Variant(objeto)},
                 {"V", d.valor},
                 {"P", q->FieldByName("VALOR_PERCENTUAL").AsVariant()},
                 {"E", compromisso}});
    }
}

void InsereTituloDireto(const ColunasTitulo& colunas) {
    std::string nomes, valores;
    std::vector<std::pair<std::string, core::Variant>> parametros;
    for (const auto& [nome, valor] : colunas) {
        nomes += ", " + nome;
        valores += ", :" + nome;
        parametros.emplace_back(nome, valor);
    }
    Executa("INSERT INTO ORVEX_FIN.TITULO_PAGAR (DATA_VENCIMENTO_ORIGINAL, MULTA, MORA_DIARIA, DESCONTO, ABATIMENTO,"
            " DESPESAS, TIPO_DESCONTO, DATA_DESCONTO, ORIGEM, NUMERO_TITULO_BANCO, SITUACAO_APROVACAO" + nomes +
                ") VALUES (:DATA_VENCIMENTO, 0, 0, 0, 0, 0, 'P', NULL, 'O', '.', 'A'" + valores + ")",
            parametros);
}

void PostaDestino(const Conversao& c, Destino& d, double empenhoOrigem, const InsereTitulo& insere) {
    const ColunasTitulo colunas = ColunasTituloDestino(c, d, empenhoOrigem);
    if (insere) insere(colunas);
    else InsereTituloDireto(colunas);
    Executa("INSERT INTO ORVEX_FIN.ITEM_CONVERSAO_PAGAR (SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_DESTINO, VALOR)"
            " VALUES (:C, :T, :V)",
            {{"C", c.chave}, {"T", d.titulo}, {"V", d.valor}});
    RateiaCusto(d);
    auto item = Escalar("SELECT MAX(SEQUENCIAL_ITEM_CONVERSAO) FROM ORVEX_FIN.ITEM_CONVERSAO_PAGAR"
                        " WHERE SEQUENCIAL_TITULO_DESTINO = :T",
                        {{"T", d.titulo}});
    d.item = item.IsNull() ? 0 : item.AsFloat();
}

}  // namespace

std::string TravaConversao(double conversao, const std::string& usuario) {
    auto q = Consulta(
        "UPDATE ORVEX_FIN.CONVERSAO_TITULO_PAGAR SET USUARIO = :U WHERE SEQUENCIAL_CONVERSAO = :C"
        " AND (TRIM(USUARIO) IS NULL OR USUARIO = :U)");
    q->ParamByName("U").SetAsString(usuario);
    q->ParamByName("C").SetAsFloat(conversao);
    q->ExecSQL();
    if (q->RowsAffected() > 0) return "";
    auto dono = Escalar("SELECT USUARIO FROM ORVEX_FIN.CONVERSAO_TITULO_PAGAR WHERE SEQUENCIAL_CONVERSAO = :C",
                        {{"C", conversao}});
    return dono.AsString();  // empty: the header is gone, nothing to hold
}

void LiberaConversao(double conversao) {
    Executa("UPDATE ORVEX_FIN.CONVERSAO_TITULO_PAGAR SET USUARIO = NULL WHERE SEQUENCIAL_CONVERSAO = :C", {{"C", conversao}});
}

Resultado RecusaTrava(double conversao, const std::string& usuario, const std::string& acao) {
    const std::string dono = TravaConversao(conversao, usuario);
    if (dono.empty()) return std::nullopt;
    return Falha(TipoRecusa::Informacao, "Não é possível " + acao +
                                             " o registro! O registro está sendo alterado pelo usuário " + dono + ".");
}

std::string DescricaoOrigem(const std::string& origem) {
    static const std::pair<const char*, const char*> kOrigens[] = {
        {"M", "Notas de Entradas"}, {"T", "Contratos"}, {"A", "Adiantamento"},   {"D", "Outras Despesas"},
        {"P", "Previsões"},         {"O", "Conversão"}, {"L", "Folha Pagamento"}};
    for (const auto& [codigo, descricao] : kOrigens)
        if (origem == codigo) return descricao;
    return origem;
}

std::vector<double> ChavesDigitadas(const std::string& texto) {
    std::vector<double> r;
    const std::string t = core::text::Trim(texto);
    if (t.empty() || t == "0") return r;
    size_t i = 0;
    while (i <= t.size()) {
        size_t f = t.find(',', i);
        if (f == std::string::npos) f = t.size();
        const std::string peca = core::text::Trim(t.substr(i, f - i));
        bool inteiro = !peca.empty() && peca.size() <= 15;
        for (char ch : peca) inteiro = inteiro && ch >= '0' && ch <= '9';
        r.push_back(inteiro ? std::stod(peca) : -1);
        i = f + 1;
    }
    return r;
}

Resultado VerificaJaAdicionados(const Conversao& c, const std::vector<double>& chaves) {
    auto n = Escalar("SELECT COUNT(*) FROM ORVEX_FIN.ITEM_CONVERSAO_PAGAR WHERE SEQUENCIAL_CONVERSAO = :C"
                     " AND SEQUENCIAL_TITULO_ORIGEM IN " + Lista(chaves),
                     {{"C", c.chave}});
    if (n.AsInteger() > 0) return Falha(TipoRecusa::Erro, "Este Título já foi adicionado anteriormente !");
    return std::nullopt;
}

Resultado VerificaOrigens(const Conversao& c, const std::vector<double>& chaves, const std::string& origemAtual) {
    auto fora = TitulosDigitados(c, chaves, "T.SEQUENCIAL_TITULO_PAGAR", false);
    std::string lista;
    for (fora->First(); !fora->Eof(); fora->Next())
        lista += (lista.empty() ? "" : ", ") + fora->Fields(0).AsString();
    if (!lista.empty())
        return Falha(TipoRecusa::Erro, "Os títulos com chave " + lista +
                                           "  não pertencem ao fornecedor informado! Por Favor Verifique!");
    auto t = TitulosDigitados(c, chaves, "T.SEQUENCIAL_TITULO_PAGAR, T.ORIGEM, T.SITUACAO_APROVACAO, T.CODIGO_INDICE", true);
    std::set<double> achados;
    for (t->First(); !t->Eof(); t->Next()) achados.insert(t->Fields(0).AsFloat());
    for (double k : chaves)
        if (!achados.count(k))
            return Falha(TipoRecusa::Erro, "Título pagar inexistente ou não pertence ao fornecedor mencionado !");
    std::set<std::string> origens;
    for (t->First(); !t->Eof(); t->Next()) {
        const std::string origem = t->FieldByName("ORIGEM").AsString();
        origens.insert(origem);
        if (!origemAtual.empty() && origem != origemAtual)
            return Falha(TipoRecusa::Erro, "Operação Não Permitida: o titulo de chave \"" + t->Fields(0).AsString() +
                                               "\" não poderá ser inserido nesta transação de conversão pois a origem "
                                               "dele -> \"" + DescricaoOrigem(origem) +
                                               "\" é diferente da origem do(s) titulo(s) já inserido(s) -> \"" +
                                               DescricaoOrigem(origemAtual) + "\".");
    }
    if (origemAtual.empty() && origens.size() > 1)
        return Falha(TipoRecusa::Erro, "Operação Não Permitida: não é possível converter titulos de origens distintas na "
                                       "mesma transação de conversão !");
    if (c.aprovacaoPagamento == 1)
        for (t->First(); !t->Eof(); t->Next())
            if (t->FieldByName("SITUACAO_APROVACAO").AsString() != "A")
                return Falha(TipoRecusa::Aviso, " Operação não permitida! Título não Aprovado! ");
    if (c.agri && !origemAtual.empty()) {
        // every typed title, not just the last one read
        auto indices = Consulta("SELECT DISTINCT T.CODIGO_INDICE FROM ORVEX_FIN.ITEM_CONVERSAO_PAGAR I, ORVEX_FIN.TITULO_PAGAR T"
                                " WHERE I.SEQUENCIAL_CONVERSAO = :C AND T.SEQUENCIAL_TITULO_PAGAR = I.SEQUENCIAL_TITULO_ORIGEM");
        indices->ParamByName("C").SetAsFloat(c.chave);
        indices->Open();
        std::set<std::string> presentes;
        for (indices->First(); !indices->Eof(); indices->Next()) presentes.insert(indices->Fields(0).AsString());
        for (t->First(); !t->Eof(); t->Next())
            if (!presentes.count(t->FieldByName("CODIGO_INDICE").AsString()))
                return Falha(TipoRecusa::Erro, "Indice do título diferente dos já incluídos!");
    }
    auto posteriores = Escalar("SELECT COUNT(*) FROM ORVEX_FIN.PAGAMENTO_TITULO WHERE SEQUENCIAL_TITULO_PAGAR IN " +
                                   Lista(chaves) + " AND TRUNC(DATA) > TRUNC(:D)",
                               {{"D", c.data}});
    if (posteriores.AsInteger() > 0)
        return Falha(TipoRecusa::Erro,
                     "Atenção - Existe pagamento parcial efetuado com data posterior a data de conversão!");
    return std::nullopt;
}

void InsereOrigens(const Conversao& c, const std::vector<double>& chaves) {
    for (double k : chaves)
        Executa("INSERT INTO ORVEX_FIN.ITEM_CONVERSAO_PAGAR (SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_ORIGEM, VALOR)"
                " VALUES (:C, :T, ORVEX_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(:T, :D))",
                {{"C", c.chave}, {"T", k}, {"D", c.data}});
}

void RemoveOrigem(const Conversao& c, double itemOrigem) {
    Executa("BEGIN ORVEX_FIN.PKG_ITEM_CONVERSAO_PAGAR.VERIFICA_DESTINO(:C); COMMIT; END;", {{"C", c.chave}});
    Executa("DELETE FROM ORVEX_FIN.ITEM_CONVERSAO_PAGAR WHERE SEQUENCIAL_ITEM_CONVERSAO = :I", {{"I", itemOrigem}});
}

Destino NovoDestino(const Conversao& c, double empresaSessao, double totalOrigem, double indiceOrigem) {
    Destino d;
    d.titulo = ProximaSequencia("ORVEX_FIN.SQ_TITULO_PAGAR");
    d.empresa = c.empresa > 0 ? c.empresa : empresaSessao;
    d.empresaLocal = empresaSessao;
    d.valor = totalOrigem;
    d.indice = indiceOrigem;
    d.descricaoIndice = RetornaCampo("ORVEX_FIN.INDICE", "DESCRICAO", "CODIGO_INDICE", "", indiceOrigem).AsString();
    return d;
}

double TotalOrigem(double conversao) {
    auto v = Escalar("SELECT SUM(VALOR) FROM ORVEX_FIN.ITEM_CONVERSAO_PAGAR WHERE SEQUENCIAL_CONVERSAO = :C"
                     " AND SEQUENCIAL_TITULO_ORIGEM IS NOT NULL",
                     {{"C", conversao}});
    return v.IsNull() ? 0 : v.AsFloat();
}

core::Variant EspecieDoCodigo(const std::string& codigo) {
    return Escalar("SELECT SEQUENCIAL_ESPECIE_TITULO FROM ORVEX_FIN.ESPECIE_TITULO WHERE CODIGO_ESPECIE = :E",
                   {{"E", codigo}});
}

bool NumeroJaExiste(const Conversao& c, const Destino& d) {
    auto n = Escalar("SELECT COUNT(*) FROM ORVEX_FIN.TITULO_PAGAR WHERE NUMERO_TITULO = :N AND CODIGO_EMPRESA = :E"
                     " AND SEQUENCIAL_ESPECIE_TITULO = :S AND TRUNC(DATA_EMISSAO) = TRUNC(:D) AND CODIGO_FORNECEDOR = :F",
                     {{"N", d.numero}, {"E", d.empresa}, {"S", d.especieSequencial}, {"D", c.data}, {"F", c.fornecedor}});
    return n.AsInteger() > 0;
}

Resultado ValidaDestinos(const Conversao& c, const std::vector<Destino>& destinos, double totalOrigem,
                         double empresaSessao) {
    const bool mesmoMes = Parametro("PRORROGACAO_VENCIMENTO_PAGAR", empresaSessao) == 0;
    const double soma = SomaArredondada(destinos);
    const double origem = ArredondaValor(2, totalOrigem);
    for (const auto& d : destinos) {
        if (d.especie.empty())
            return Falha(TipoRecusa::Informacao, "É necessário informar a Espécie no Titulo de Destino!");
        if (d.numero.empty())
            return Falha(TipoRecusa::Informacao, "É necessário informar o Número do Título de Destino!");
        if (d.vencimento.IsNull())
            return Falha(TipoRecusa::Informacao, "É necessário informar a Data de Vencimento do Título de Destino!");
        if (mesmoMes) {
            int va = 0, vm = 0, vd = 0, ca = 0, cm = 0, cd = 0;
            d.vencimento.AsDateTime().DecodeDate(va, vm, vd);
            c.data.DecodeDate(ca, cm, cd);
            if (va != ca || vm != cm)
                return Falha(TipoRecusa::Erro, "É necessário que o Vencimento do Título de Destino esteja dentro do mês "
                                               "que foi realizada a conversão! ");
        }
        if (soma > origem)
            return Falha(TipoRecusa::Erro, "A soma do Valor dos Títulos de Destino não pode ser maior que o Valor Total "
                                           "da Origem! Por favor, verifique!");
        if (soma < origem) return Falha(TipoRecusa::Erro, kMenor);
        if (d.especieSequencial.IsNull())
            return Falha(TipoRecusa::Erro, "A espécie informada no Título de Destino " + d.numero +
                                               " não está cadastrada no sistema.");
    }
    return std::nullopt;
}

ColunasTitulo ColunasTituloDestino(const Conversao& c, const Destino& d, double empenhoOrigem) {
    return {{"SEQUENCIAL_TITULO_PAGAR", d.titulo},
            {"CODIGO_EMPENHO", empenhoOrigem},
            {"CODIGO_FORNECEDOR", c.fornecedor},
            {"DATA_EMISSAO", c.data},
            {"DATA_VENCIMENTO", d.vencimento},
            {"VALOR", d.valor},
            {"NUMERO_TITULO", d.numero},
            {"SEQUENCIAL_ESPECIE_TITULO", d.especieSequencial},
            {"CODIGO_EMPRESA", d.empresa},
            {"CODIGO_EMPRESA_LOCAL", d.empresaLocal},
            {"CODIGO_INDICE", d.indice}};
}

Resultado GravaConversao(const Conversao& c, std::vector<Destino>& destinos, double empenhoOrigem,
                         const InsereTitulo& insereTitulo) {
    if (destinos.empty()) return Falha(TipoRecusa::Informacao, "Não há Títulos de Destino para realizar a conversão!");
    auto origens = Consulta("SELECT SEQUENCIAL_TITULO_ORIGEM FROM ORVEX_FIN.ITEM_CONVERSAO_PAGAR"
                            " WHERE SEQUENCIAL_CONVERSAO = :C AND SEQUENCIAL_TITULO_ORIGEM IS NOT NULL");
    origens->ParamByName("C").SetAsFloat(c.chave);
    origens->Open();
    db::Database& base = origens->GetDatabase();
    if (!base.InTransaction()) base.StartTransaction();
    std::vector<Destino*> postados;
    try {
        LimpaClausulaIn(0);
        for (origens->First(); !origens->Eof(); origens->Next()) InsereClausulaIn(0, origens->Fields(0).AsVariant());
        for (auto& d : destinos) {
            if (d.item != 0) continue;
            if (origens->IsEmpty()) {
                base.Rollback();
                return Falha(TipoRecusa::Informacao, "É necessário ter pelo menos 1 Titulo de Origem!");
            }
            postados.push_back(&d);
            PostaDestino(c, d, empenhoOrigem, insereTitulo);
        }
        base.Commit();
    } catch (const core::Exception& e) {
        if (base.InTransaction()) base.Rollback();
        for (Destino* d : postados) d->item = 0;  // nothing of the run was kept
        throw core::Exception("Ocorreu um erro durante a conversão dos títulos.\r" + std::string(e.what()));
    }
    return std::nullopt;
}

Fechamento FechaConversao(const Conversao& c, const std::vector<Destino>& destinos) {
    Fechamento f;
    auto origens = Consulta("SELECT COUNT(SEQUENCIAL_TITULO_ORIGEM), COUNT(SEQUENCIAL_TITULO_DESTINO)"
                            " FROM ORVEX_FIN.ITEM_CONVERSAO_PAGAR WHERE SEQUENCIAL_CONVERSAO = :C");
    origens->ParamByName("C").SetAsFloat(c.chave);
    origens->Open();
    if (origens->Fields(0).AsInteger() == 0) return f;
    db::Database& base = origens->GetDatabase();
    if (!base.InTransaction()) base.StartTransaction();
    try {
        if (origens->Fields(1).AsInteger() > 0) {
            if (SomaArredondada(destinos) < ArredondaValor(2, TotalOrigem(c.chave))) {
                f.permite = false;
                f.recusa = Recusa{TipoRecusa::Erro, kMenor};
            }
        } else {
            Executa("DELETE FROM ORVEX_FIN.ITEM_CONVERSAO_PAGAR WHERE SEQUENCIAL_CONVERSAO = :C", {{"C", c.chave}});
            Executa("DELETE FROM ORVEX_FIN.CONVERSAO_TITULO_PAGAR WHERE SEQUENCIAL_CONVERSAO = :C", {{"C", c.chave}});
            f.removida = true;
            f.recusa = Recusa{TipoRecusa::Erro, "Esta Conversão de Título Não Foi Gerada !"};
        }
        base.Commit();
    } catch (...) {
        if (base.InTransaction()) base.Rollback();
        throw;
    }
    return f;
}

void RemoveDestino(double itemDestino) {
    // The item alone would leave its title open to be paid beside the origin titles.
    auto pago = Escalar("SELECT T.NUMERO_TITULO FROM ORVEX_FIN.ITEM_CONVERSAO_PAGAR I, ORVEX_FIN.TITULO_PAGAR T"
                        " WHERE I.SEQUENCIAL_ITEM_CONVERSAO = :I AND T.SEQUENCIAL_TITULO_PAGAR = I.SEQUENCIAL_TITULO_DESTINO"
                        " AND (T.DATA_BAIXA IS NOT NULL OR EXISTS (SELECT 1 FROM ORVEX_FIN.PAGAMENTO_TITULO P"
                        " WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR))",
                        {{"I", itemDestino}});
    if (!pago.IsNull())
        throw core::Exception("O título de destino " + pago.AsString() + " já tem pagamento e não pode ser excluído.");
    Executa("DECLARE V_TITULO NUMBER; BEGIN"
            " SELECT SEQUENCIAL_TITULO_DESTINO INTO V_TITULO FROM ORVEX_FIN.ITEM_CONVERSAO_PAGAR"
            " WHERE SEQUENCIAL_ITEM_CONVERSAO = :I;"
            " DELETE FROM ORVEX_FIN.ITEM_CONVERSAO_PAGAR WHERE SEQUENCIAL_ITEM_CONVERSAO = :I;"
            " DELETE FROM ORVEX_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = V_TITULO;"
            " DELETE FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = V_TITULO;"
            " COMMIT; END;",
            {{"I", itemDestino}});
}

void ExcluiConversao(double conversao) {
    // The embedded server has no triggers: the header takes its items and titles here.
    Executa("BEGIN ORVEX_FIN.PKG_ITEM_CONVERSAO_PAGAR.VERIFICA_DESTINO(:C);"
            " DELETE FROM ORVEX_FIN.ITEM_CONVERSAO_PAGAR WHERE SEQUENCIAL_CONVERSAO = :C;"
            " DELETE FROM ORVEX_FIN.CONVERSAO_TITULO_PAGAR WHERE SEQUENCIAL_CONVERSAO = :C; END;",
            {{"C", conversao}});
}

}  // namespace conversao
