#include "purchase/orders/RegrasListaOrdemCompra.h"

#include "platform/core/Text.h"

std::string RecusaSituacao(const std::string& situacao, double idModificaOc, bool validarRecebimento,
                           bool habilitaInclui) {
    if (idModificaOc > 0) return "";
    if (situacao == "AP" && !habilitaInclui)
        return "ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Aprovada!";
    if (situacao == "CA") return "ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Cancelada!";
    if (situacao == "AC") return "ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Calculada!";
    if (situacao == "RE" && validarRecebimento && !habilitaInclui)
        return "ATENÇÃO! Operação não permitida! Esta Ordem de Compra não pode ser alterada pois já foi recebida!";
    return "";
}

EstadoBotoesLista BotoesLista(const std::string& sit, bool aprova) {
    using I = ImagemLista;
    const EstadoBotaoLista fecha{false, I::Fechar, "Fecha Ordem Compra"};
    const EstadoBotaoLista cancela{false, I::Cancelar, "Cancela Aprovação"};
    const EstadoBotaoLista calcula{false, I::Calcular, "Calcula Ordem Compra"};
    const EstadoBotaoLista aprovaOff{false, I::Aprovar, "Aprova Ordem Compra"};
    EstadoBotoesLista e{true, fecha, cancela, calcula, aprovaOff};
    if (sit == "PE") {
        e.fechar.ligado = true;
        e.cancelar.ligado = true;
    } else if (sit == "FE") {
        e.fechar = {true, I::Retorna, "Desfazer fechamento"};
        e.aprovar.ligado = aprova;
    } else if (sit == "CA") {
        e.cancelar = {true, I::Retorna, "Desfazer cancelamento"};
    } else if (sit == "AC") {
        e.calcular = {std::nullopt, I::Retorna, "Desfazer calculo de acerto"};
    } else if (sit == "AP") {
        e.aprovar = {aprova, I::Retorna, "Desfazer aprovação"};
    } else if (sit == "RE") {
        e.calcular.ligado.reset();
    } else {
        return EstadoBotoesLista{};
    }
    return e;
}

namespace {

std::string LinhaMonitoramento(const std::string& status) {
    std::string cor = "clYellow", texto = "Não Solicitado";
    if (status == "Liberado") {
        cor = "clGreen";
        texto = status;
    } else if (status == "Bloqueado") {
        cor = "clRed";
        texto = status;
    } else if (status == "Em Análise") {
        cor = "clBlue";
        texto = status;
    }
    return "<P align=\"center\" bgcolor=\"clSilver\"><B><FONT color=\"" + cor + "\">" + texto + "</FONT></B></P>";
}

std::string LinhaMercadoFuturo(const std::string& situacao) {
    std::string fundo = "#FFF493";
    if (situacao == "A") fundo = "#9EBD79";
    if (situacao == "R") fundo = "#BD7176";
    return "<P align=\"center\" bgcolor=\"" + fundo + "\"><B><FONT color=\"clBlack\">Mercado Futuro</FONT></B></P>";
}

}  // namespace

std::string TextoPlanejador(const ItemPlanejador& item) {
    const std::string quebra = "\r\n";
    std::string texto = LinhaMonitoramento(item.statusMonitoramento) + quebra + "O.C: Nº " + item.numero + quebra +
                        core::text::Copy("Pec: " + item.pecuarista, 1, 25) + quebra +
                        core::text::Copy("Ass: " + item.assessor, 1, 25) + quebra + "Cabeças: " + item.cabecas;
    if (item.mercadoFuturo) texto += quebra + LinhaMercadoFuturo(item.situacaoMercadoFuturo);
    return texto;
}
