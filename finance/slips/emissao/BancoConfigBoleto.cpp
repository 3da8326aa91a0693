#include "finance/slips/emissao/BancoConfigBoleto.h"

#include "finance/slips/emissao/Consulta.h"
#include "platform/core/Text.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

namespace banco {

namespace {

// A bank's cuts are those of its default barcode type.
const std::string kTiposPadrao =
    "(SELECT ID_TIPO_CODBAR FROM ORVEX_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = :B AND CODIGO_BARRA_PADRAO = 1)";

std::string ListaTipos(const std::vector<int>& tipos) {
    std::string r;
    for (int t : tipos) r += (r.empty() ? "" : ", ") + std::to_string(t);
    return r;
}

}  // namespace

double TipoCodBarPadrao(double codigoBanco, bool cria) {
    auto q = boleto::NovaConsulta(
        "SELECT MIN(ID_TIPO_CODBAR) FROM ORVEX_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = :B AND CODIGO_BARRA_PADRAO = 1");
    q->ParamByName("B").SetAsFloat(codigoBanco);
    q->Open();
    if (!q->Fields(0).IsNull()) return q->Fields(0).AsFloat();
    if (!cria) return 0;
    auto chave = boleto::NovaConsulta("SELECT NVL(MAX(ID_TIPO_CODBAR), 0) + 1 FROM ORVEX_FIN.TIPO_CODBAR");
    chave->Open();
    const double id = chave->Fields(0).AsFloat();
    auto novo = boleto::NovaConsulta(
        "INSERT INTO ORVEX_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO)"
        " SELECT :ID, B.CODIGO_BANCO, 'Boleto padrão ' || B.NOME, 1 FROM ORVEX_FIN.BANCO B WHERE B.CODIGO_BANCO = :B");
    novo->ParamByName("ID").SetAsFloat(id);
    novo->ParamByName("B").SetAsFloat(codigoBanco);
    novo->ExecSQL();
    return id;
}

int ProximaOrdemConfigBoleto() {
    auto q = boleto::NovaConsulta("SELECT NVL(MAX(ORDEM), -1) + 1 FROM ORVEX_FIN.CONFIG_BOLETO");
    q->Open();
    return static_cast<int>(q->Fields(0).AsInteger());
}

std::vector<Conta> ContasDoBanco(double codigoBanco, const std::string& numeroConta) {
    auto q = boleto::NovaConsulta(
        "SELECT SEQUENCIAL_CONTA_CORRENTE, NOME_CONTA FROM ORVEX_FIN.CONTA_CORRENTE"
        " WHERE NUMERO_CONTA = :N AND CODIGO_BANCO = :B ORDER BY SEQUENCIAL_CONTA_CORRENTE");
    q->ParamByName("N").SetAsString(numeroConta);
    q->ParamByName("B").SetAsFloat(codigoBanco);
    q->Open();
    std::vector<Conta> r;
    for (; !q->Eof(); q->Next()) r.push_back({q->Fields(0).AsFloat(), q->Fields(1).AsString()});
    return r;
}

core::Variant ContaDoBanco(double codigoBanco, const std::string& numeroConta) {
    const auto contas = ContasDoBanco(codigoBanco, numeroConta);
    return contas.empty() ? core::Variant() : core::Variant(contas.front().chave);
}

int QuantidadeCortes(double codigoBanco, const std::vector<int>& tipos) {
    if (tipos.empty()) return 0;
    auto q = boleto::NovaConsulta("SELECT COUNT(*) FROM ORVEX_FIN.V_CONFIG_BOLETO WHERE CODIGO_BANCO = :B AND TIPO IN (" +
                                  ListaTipos(tipos) + ") AND ID_TIPO_CODBAR IN " + kTiposPadrao);
    q->ParamByName("B").SetAsFloat(codigoBanco);
    q->Open();
    return static_cast<int>(q->Fields(0).AsInteger());
}

void CopiaCortes(double origem, double destino, const std::vector<int>& tipos) {
    if (tipos.empty()) return;
    auto apaga = boleto::NovaConsulta(
        "DELETE FROM ORVEX_FIN.CONFIG_BOLETO WHERE TIPO IN (" + ListaTipos(tipos) +
        ") AND ID_TIPO_CODBAR IN " + kTiposPadrao);
    db::Database& base = apaga->GetDatabase();
    const bool propria = !base.InTransaction();
    if (propria) base.StartTransaction();
    try {
        const double tipoDestino = TipoCodBarPadrao(destino, true);
        apaga->ParamByName("B").SetAsFloat(destino);
        apaga->ExecSQL();
        auto insere = boleto::NovaConsulta(
            "INSERT INTO ORVEX_FIN.CONFIG_BOLETO (ID_CONFIG_BOLETO, ID_TIPO_CODBAR, TIPO, ORDEM, NOME_CAMPO, DESCRICAO, POSICAO,"
            " TAMANHO) SELECT ORVEX_FIN.SQ_CONFIG_BOLETO.NEXTVAL, :DESTINO, V.TIPO, V.ORDEM, V.NOME_CAMPO, V.DESCRICAO,"
            " V.POSICAO, V.TAMANHO FROM ORVEX_FIN.V_CONFIG_BOLETO V WHERE V.CODIGO_BANCO = :B AND V.TIPO IN (" +
            ListaTipos(tipos) + ") AND V.ID_TIPO_CODBAR IN " + kTiposPadrao);
        insere->ParamByName("DESTINO").SetAsFloat(tipoDestino);
        insere->ParamByName("B").SetAsFloat(origem);
        insere->ExecSQL();
        if (propria) base.Commit();
    } catch (...) {
        if (propria && base.InTransaction()) base.Rollback();
        throw;
    }
}

std::vector<std::string> CamposTituloPagar() {
    auto q = boleto::NovaConsulta(
        "SELECT COLUMN_NAME FROM ALL_TAB_COLUMNS WHERE OWNER = 'ORVEX_FIN' AND TABLE_NAME = 'TITULO_PAGAR' ORDER BY COLUMN_NAME");
    q->Open();
    std::vector<std::string> r;
    for (; !q->Eof(); q->Next()) r.push_back(q->Fields(0).AsString());
    return r;
}

}  // namespace banco
