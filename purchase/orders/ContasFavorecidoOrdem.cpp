// The payee bank accounts of an order in the detail window: the list of the tab, the
// account window that adds one, and the registration of each account with the seller.
#include <string>

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "purchase/orders/CF_OrdemCompra.h"
#include "purchase/orders/CamposOrdem.h"
#include "purchase/orders/ConsultaOrdem.h"
#include "purchase/orders/OrdemCompraContaFavorecido.h"
#include "purchase/orders/OrdemCompraDetalhe.h"

using campos::EmEdicao;
using campos::Recusa;
using campos::SemTexto;

void TF_OrdemCompraDetalhe::AtivaContasBancarias() {
    Q_AcertoContasBancarias->Close();
    Q_AcertoContasBancarias->ParamByName("id_ordem_compra_gado").SetValue(Ordem().FieldByName("Número Ordem Compra").Value());
    Q_AcertoContasBancarias->Open();
    HabilitaContaBancaria();
}

void TF_OrdemCompraDetalhe::HabilitaContaBancaria() {
    btn_NovoContaBancaria->SetEnabled(true);
    btn_ExcluiContaBancaria->SetEnabled(true);
}

bool TF_OrdemCompraDetalhe::ValidaContaFavorecido(double CodEntidade, double Banco, const std::string& Agencia,
                                                  const std::string& Conta) {
    return PrimeiroValor("SELECT CCE.ID_CONTA_CORRENTE_ENTIDADE FROM ORVEX_FIN.CONTA_CORRENTE_ENTIDADE CCE, "
                         "ORVEX_VEN.ENTIDADE E WHERE E.ID_ENTIDADE = CCE.ID_ENTIDADE AND NVL(CCE.ATIVA, 1) = 0 "
                         "AND CCE.CODIGO_BANCO = :CODIGO_BANCO AND CCE.AGENCIA = :AGENCIA AND CCE.CONTA = :CONTA "
                         "AND E.ID_ENTIDADE = :CODIGO_ENTIDADE",
                         {{"CODIGO_BANCO", core::Variant(Banco)}, {"AGENCIA", core::Variant(Agencia)},
                          {"CONTA", core::Variant(Conta)}, {"CODIGO_ENTIDADE", core::Variant(CodEntidade)}})
        .IsNull();
}

void TF_OrdemCompraDetalhe::btn_NovoContaBancariaClick(ui::Component*) {
    if (!btn_NovoContaBancaria->Enabled()) return;
    if (!EmEdicao(*Q_AcertoContasBancarias)) Q_AcertoContasBancarias->Insert();
    struct Reabre {
        TF_OrdemCompraDetalhe& d;
        ~Reabre() {
            if (F_OrdemCompraContaFavorecido) F_OrdemCompraContaFavorecido->Free();
            F_OrdemCompraContaFavorecido = nullptr;
            if (d.Q_AcertoContasBancarias->UpdatesPending()) d.Q_AcertoContasBancarias->CancelUpdates();
            d.Q_AcertoContasBancarias->Close();
            d.Q_AcertoContasBancarias->Open();
        }
    } reabre{*this};
    F_OrdemCompraContaFavorecido = ui::Create<TF_OrdemCompraContaFavorecido>(this);
    F_OrdemCompraContaFavorecido->ShowModal();
}

void TF_OrdemCompraDetalhe::btn_ExcluiContaBancariaClick(ui::Component*) {
    if (Q_AcertoContasBancarias->IsEmpty()) return;
    if (ui::MessageDlg("Deseja reamlmente excluir a conta bancária do favorecido selecionada?",
                       ui::MsgDlgType::mtConfirmation, ui::mbYes | ui::mbNo, &ModuleApplication()) != ui::mrYes)
        return;
    Q_AcertoContasBancarias->Delete();
    Q_AcertoContasBancarias->ApplyUpdates();
    Q_AcertoContasBancarias->CommitUpdates();
}

void TF_OrdemCompraDetalhe::Q_AcertoContasBancariasAfterInsert(db::DataSet& d) {
    db::Query& o = Ordem();
    d.FieldByName("ID_ACERTO_CONTA_BANCARIA").SetAsFloat(ProximaSequencia("ORVEX_PEC.SQ_ACERTO_CONTA_BANCARIA"));
    d.FieldByName("ID_ORDEM_COMPRA_GADO").SetValue(o.FieldByName("Número Ordem Compra").Value());
    d.FieldByName("FAVORECIDO").SetValue(o.FieldByName("PECUARISTA").Value());
    d.FieldByName("CNPJ_CPF_FAVORECIDO")
        .SetValue(RetornaCampo("ORVEX_VEN.ENTIDADE", "CPF_CNPJ", "CODIGO_ENTIDADE", "",
                               o.FieldByName("Código Pecuarista").Value()));
    d.FieldByName("TIPO_CONTA").SetAsString("1");
    d.FieldByName("TIPO_PESSOA_FAVORECIDO").SetAsString("J");
}

void TF_OrdemCompraDetalhe::Q_AcertoContasBancariasBeforePost(db::DataSet& d) {
    const core::Variant vendedor = Ordem().FieldByName("ID_ENTIDADE_PROPRIETARIO").Value();
    const core::Variant banco = d.FieldByName("CODIGO_BANCO").Value();
    if (banco.IsNull() ||
        PrimeiroValor("SELECT CODIGO_BANCO FROM ORVEX_FIN.BANCO WHERE CODIGO_BANCO = :B", {{"B", banco}}).IsNull())
        Recusa("ATENÇÃO: Banco Inexistente ou não informado! ");
    if (SemTexto(d.FieldByName("FAVORECIDO"))) Recusa("ATENÇÃO: Nome do Favorecido não informado! ");
    if (SemTexto(d.FieldByName("AGENCIA"))) Recusa("ATENÇÃO: Agência do Favorecido não informada! ");
    if (SemTexto(d.FieldByName("CONTA"))) Recusa("ATENÇÃO: Conta Corrente do Favorecido não informada! ");

    const ParametrosSql chave{{"CODIGO_BANCO", banco},
                              {"CONTA", d.FieldByName("CONTA").Value()},
                              {"AGENCIA", d.FieldByName("AGENCIA").Value()},
                              {"ID_ENTIDADE", vendedor}};
    core::Variant conta = PrimeiroValor(
        "SELECT /*PRG# 3362*/ ID_CONTA_CORRENTE_ENTIDADE, CODIGO_BANCO, AGENCIA, CONTA, NOME "
        "FROM ORVEX_FIN.CONTA_CORRENTE_ENTIDADE WHERE CODIGO_BANCO = :CODIGO_BANCO AND CONTA = :CONTA "
        "AND AGENCIA = :AGENCIA AND ID_ENTIDADE = :ID_ENTIDADE",
        chave);
    if (!conta.IsNull()) {
        if (!SemTexto(d.FieldByName("CNPJ_CPF_FAVORECIDO")))
            ExecutaSql({"UPDATE ORVEX_FIN.CONTA_CORRENTE_ENTIDADE SET CNPJ_CPF_FAVORECIDO = :C",
                        " WHERE ID_CONTA_CORRENTE_ENTIDADE = :ID"},
                       {{"C", d.FieldByName("CNPJ_CPF_FAVORECIDO").Value()}, {"ID", conta}});
    } else {
        conta = core::Variant(ProximaSequencia("ORVEX_FIN.SQ_CONTA_CORRENTE_ENTIDADE"));
        ExecutaSql({"INSERT INTO ORVEX_FIN.CONTA_CORRENTE_ENTIDADE (ID_CONTA_CORRENTE_ENTIDADE, CODIGO_BANCO,",
                    "  ID_ENTIDADE, CONTA, AGENCIA, NOME, ATIVA, CNPJ_CPF_FAVORECIDO, TIPO_PESSOA_FAVORECIDO,",
                    "  DIGITO_AGENCIA, DIGITO_CONTA)",
                    " VALUES (:ID, :CODIGO_BANCO, :ID_ENTIDADE, :CONTA, :AGENCIA, :NOME, 1, :CNPJ, :PESSOA,",
                    "  :DIGITO_AGENCIA, :DIGITO_CONTA)"},
                   {{"ID", conta}, {"CODIGO_BANCO", banco}, {"ID_ENTIDADE", vendedor},
                    {"CONTA", d.FieldByName("CONTA").Value()}, {"AGENCIA", d.FieldByName("AGENCIA").Value()},
                    {"NOME", d.FieldByName("FAVORECIDO").Value()},
                    {"CNPJ", d.FieldByName("CNPJ_CPF_FAVORECIDO").Value()},
                    {"PESSOA", d.FieldByName("TIPO_PESSOA_FAVORECIDO").Value()},
                    {"DIGITO_AGENCIA", d.FieldByName("DIGITO_AGENCIA").Value()},
                    {"DIGITO_CONTA", d.FieldByName("DIGITO_CONTA").Value()}});
    }
    if (conta.AsFloat() > 0) d.FieldByName("ID_CONTA_CORRENTE_ENTIDADE").SetValue(conta);

    if (F_OrdemCompraContaFavorecido) {
        db::Query& f = *F_OrdemCompraContaFavorecido->Q_Fornecedor;
        f.Close();
        f.ParamByName("id_entidade").SetValue(vendedor);
        f.Open();
        if (!f.IsEmpty()) {
            f.Edit();
            f.FieldByName("CODIGO_BANCO").SetValue(banco);
            f.FieldByName("CONTA_CORRENTE_FORNECEDOR").SetValue(d.FieldByName("CONTA").Value());
            f.FieldByName("CODIGO_AGENCIA").SetValue(d.FieldByName("AGENCIA").Value());
            f.FieldByName("DIGITO_CONTA_CORRENTE").SetValue(d.FieldByName("DIGITO_CONTA").Value());
            f.FieldByName("DIGITO_AGENCIA").SetValue(d.FieldByName("DIGITO_AGENCIA").Value());
            f.FieldByName("TIPO_CONTA").SetValue(d.FieldByName("TIPO_CONTA").Value());
            f.Post();
        }
    }
    ExecutaSql({"update ORVEX_FIN.CONTA_CORRENTE_ENTIDADE", "set TIPO_PESSOA_FAVORECIDO = :tipo_entidade",
                " where ID_ENTIDADE = :id_entidade"},
               {{"tipo_entidade", d.FieldByName("TIPO_PESSOA_FAVORECIDO").Value()}, {"id_entidade", vendedor}});
}
