#include "finance/slips/emissao/RegistroServicosBoleto.h"

#include "finance/receivables/ServicosBoleto.h"
#include "finance/slips/emissao/ImpressaoBoleto.h"
#include "finance/slips/emissao/Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "finance/slips/emissao/Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"
#include "finance/slips/emissao/eDocImpressaoBoleto.h"
#include "platform/ui/Component.h"

namespace boleto {

void RegistraServicosBoleto() {
    ServicosBoleto& s = ServicosDeBoleto();
    s.visualizaBoleto = [](ui::Component* dono, double titulo, double empresa) {
        ui::Owned<TF_eDocImpressaoBoleto> janela(ui::Create<TF_eDocImpressaoBoleto>(dono));
        janela->Empresa = empresa;
        return ImprimeBoletoGerado(titulo, true);
    };
    s.novoBoleto = [](ui::Component* dono, double titulo, bool semDataBase) {
        ui::Owned<TF_Titulo_Receber_Novo_Detalhe_Boleto> dialogo(ui::Create<TF_Titulo_Receber_Novo_Detalhe_Boleto>(dono));
        dialogo->setSequencialTitulo(titulo);
        dialogo->habilitaOpcaoValorDocumento(semDataBase);
        dialogo->ShowModal();
        return dialogo->getNovoBoletoGerado() || dialogo->getHistoricoAlterado();
    };
    s.boletoComplementar = [](ui::Component* dono, double titulo, const std::string& origem,
                              const ContaContabilDoTitulo& conta) {
        ui::Owned<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar> dialogo(
            ui::Create<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar>(dono));
        dialogo->v_origem_processo = origem;
        if (origem == "S") dialogo->SetCaption("Título a Receber Detalhe - Boleto Substituto");
        dialogo->TituloOrigem = titulo;
        dialogo->plano_contas_unificado = conta.plano_contas_unificado;
        dialogo->verifica_conta_contabil = conta.verifica_conta_contabil;
        dialogo->ShowModal();
    };
    s.boletoPefin = [](ui::Component* dono, double item, double empresa, core::DateTime dataBase) {
        ui::Owned<TF_eDocImpressaoBoleto> janela(ui::Create<TF_eDocImpressaoBoleto>(dono));
        janela->ID_SERASA_PEFIN_ITEM = item;
        janela->Imprimir = 0;
        janela->Empresa = empresa;
        return janela->GerarBoleto("M", "N", 0, dataBase, "", true, true, false);
    };
}

}  // namespace boleto
