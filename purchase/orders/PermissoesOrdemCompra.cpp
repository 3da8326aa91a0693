#include "purchase/orders/PermissoesOrdemCompra.h"

#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

bool PermissaoAprovacao(double empresa, const std::string& usuario) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("SELECT TRIM(USUARIO) USUARIO FROM ORVEX_PEC.PERMISSAO_APROVACAO");
    q.SQL().Add(" WHERE CODIGO_EMPRESA = :EMPRESA AND TRIM(USUARIO) = :USUARIO");
    q.ParamByName("EMPRESA").SetAsFloat(empresa);
    q.ParamByName("USUARIO").SetAsString(core::text::Trim(usuario));
    q.Open();
    return !q.IsEmpty();
}

DireitosFuncionario LeDireitosFuncionario(const std::string& usuario) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("SELECT NVL(CANCELAR_ORDEM_COMPRA_GADO, 0) CANCELAR_ORDEM_COMPRA_GADO,");
    q.SQL().Add("       NVL(ALTERA_TAB_DESCONTO_GADO, 0) ALTERA_TAB_DESCONTO_GADO,");
    q.SQL().Add("       NVL(ALTERAR_VALOR_NEGOCIADO, 0) ALTERAR_VALOR_NEGOCIADO");
    q.SQL().Add("  FROM ORVEX_RH.FUNCIONARIO WHERE TRIM(USERNAME) = :USUARIO");
    q.ParamByName("USUARIO").SetAsString(core::text::Trim(usuario));
    q.Open();
    DireitosFuncionario d;
    if (q.IsEmpty()) return d;
    d.existe = true;
    d.cancelarOrdemCompra = static_cast<int>(q.Fields(0).AsInteger());
    d.alteraTabelaDesconto = static_cast<int>(q.Fields(1).AsInteger());
    d.alterarValorNegociado = static_cast<int>(q.Fields(2).AsInteger());
    return d;
}
