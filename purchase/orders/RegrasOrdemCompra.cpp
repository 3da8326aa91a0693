#include "purchase/orders/RegrasOrdemCompra.h"

namespace {

const char* kFecha = "Fecha Ordem Compra";
const char* kDesfazFechamento = "Desfazer fechamento";
const char* kCancelaAprovacao = "Cancela Aprovação";
const char* kDesfazCancelamento = "Desfazer cancelamento";
const char* kAprova = "Aprova Ordem Compra";
const char* kDesfazAprovacao = "Desfazer aprovação";

void Itens(EstadoSituacao& s, bool inclui, bool altera, bool exclui) {
    s.incluiItem = inclui;
    s.alteraItem = altera;
    s.excluiItem = exclui;
}

}  // namespace

EstadoSituacao TabelaSituacao(const EntradaSituacao& e) {
    using I = ImagemBotao;
    EstadoSituacao s;
    s.conhecida = true;
    const std::string& sit = e.situacao;
    if (sit == "PE") {
        s.fechar = {true, I::Fechar, kFecha};
        s.cancelar = {true, I::Cancelar, kCancelaAprovacao};
        s.aprovar = {false, I::Aprovar, kAprova};
        Itens(s, true, true, true);
        s.incluiPagamento = s.excluiPagamento = true;
        s.gradePagamentoSomenteLeitura = false;
        s.tabelasDesconto = true;
        s.mercadoFuturo = true;
    } else if (sit == "FE" && e.idModificaOc <= 0) {
        s.fechar = {true, I::Retorna, kDesfazFechamento};
        s.cancelar = {e.direitoCancelar, I::Cancelar, kCancelaAprovacao};
        s.aprovar = {e.aprovarPermitido, I::Aprovar, kAprova};
        s.modificar = false;
        s.tabelasDesconto = e.direitoTabela;
        s.mercadoFuturo = false;
    } else if (sit == "FE") {
        s.fechar = {false, I::Fechar, kDesfazFechamento};
        s.cancelar = {e.direitoCancelar, I::Cancelar, kCancelaAprovacao};
        s.aprovar = {e.aprovarPermitido, I::Retorna, kAprova};
        s.modificar = false;
        Itens(s, true, true, true);
        s.incluiPagamento = s.excluiPagamento = true;
        s.tabelasDesconto = e.direitoTabela;
        s.mercadoFuturo = false;
    } else if (sit == "CA") {
        s.fechar = {false, I::Fechar, kFecha};
        s.cancelar = {true, I::Retorna, kDesfazCancelamento};
        s.aprovar = {false, I::Aprovar, kAprova};
        s.modificar = false;
        s.tabelasDesconto = true;
        s.mercadoFuturo = false;
    } else if (sit == "AC") {
        s.fechar = {false, I::Fechar, kFecha};
        s.cancelar = {false, I::Cancelar, kCancelaAprovacao};
        s.aprovar = {false, I::Aprovar, kAprova};
        s.modificar = false;
        s.tabelasDesconto = true;
        s.mercadoFuturo = false;
    } else if (sit == "AP") {
        s.fechar = {false, I::Fechar, kFecha};
        s.cancelar = {e.direitoCancelar, I::Cancelar, kCancelaAprovacao};
        s.aprovar = {e.aprovarPermitido, I::Retorna, kDesfazAprovacao};
        s.modificar = true;
        s.tabelasDesconto = e.direitoTabela;
        s.mercadoFuturo = false;
    } else if (sit == "RE") {
        s.fechar = {false, I::Fechar, kFecha};
        s.cancelar = {false, I::Cancelar, kCancelaAprovacao};
        s.aprovar = {false, I::Aprovar, kAprova};
        s.modificar = true;
        Itens(s, e.habilitaInclui, true, true);
        s.tabelasDesconto = e.direitoTabela;
        s.mercadoFuturo = false;
    } else {
        s.conhecida = false;
    }
    return s;
}

bool HabilitaBotaoInclui(const std::string& situacao, int validarCotaOc, int validarEspecieNegociadaOc) {
    return (situacao == "AP" || situacao == "RE") && (validarCotaOc == 1 || validarEspecieNegociadaOc == 1);
}

EstadoTrava TravaAprovacao(const EntradaTrava& e) {
    using V = VarianteAprovacao;
    EstadoTrava t;
    if (!e.aprovacaoOrdemCompra) return t;
    const bool apOuRe = e.situacao == "AP" || e.situacao == "RE";
    const bool aplica = e.variante == V::AposAprovacao ? apOuRe : (apOuRe || e.situacao == "FE");
    if (!aplica) {
        if (e.variante == V::AposAprovacao) {
            // Back to pending or closed: the order may be edited again.
            t.aplica = true;
            t.incluiItem = t.alteraExcluiItem = true;
            t.cabecalho = true;
            t.datas = true;
            t.gradePagamentoSomenteLeitura = true;
        }
        return t;
    }
    t.aplica = true;
    t.incluiItem = e.habilitaInclui;
    t.alteraExcluiItem = false;
    t.cabecalho = false;
    const bool travaPagamento = e.variante == V::AtivaBotoes
                                    ? apOuRe
                                    : (e.situacao == "AP" || (e.situacao == "RE" && e.loteComAcerto));
    if (travaPagamento) t.incluiExcluiPagamento = false;
    t.datas = false;
    t.gradePagamentoSomenteLeitura = true;
    if (e.variante == V::AposAprovacao) return t;
    if (!e.bloqueiaNegociacao) {
        t.termosNegociacao = true;
        t.moeda = true;
        if (e.variante == V::AtivaBotoes) {
            t.incluiExcluiPagamento = true;
            t.gradePagamentoSomenteLeitura = false;
        }
    } else {
        t.termosNegociacao = false;
        t.datas = true;
        t.moeda = false;
        t.incluiExcluiPagamento = false;
        t.gradePagamentoSomenteLeitura = true;
    }
    return t;
}
