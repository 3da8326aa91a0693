#pragma once
// Which actions of the order detail window an order allows: the situation table, the three
// approval locks and the inclusion of items into an approved or received order. Pure rules:
// the window applies their answers to its controls.
#include <optional>
#include <string>

// Pictures of the state buttons, taken from the list window's images.
enum class ImagemBotao { Fechar, Cancelar, Aprovar, Retorna };

struct EstadoBotao {
    bool ligado = false;
    ImagemBotao imagem = ImagemBotao::Fechar;
    std::string dica;
};

struct EntradaSituacao {
    std::string situacao;
    double idModificaOc = 0;     // NVL(ID_MODIFICA_OC, 0)
    bool aprovarPermitido = false;  // APROVACAO_ORDEM_COMPRA = 1 and the user may approve
    bool direitoCancelar = false;   // CANCELAR_ORDEM_COMPRA_GADO = 1
    bool direitoTabela = false;     // ALTERA_TAB_DESCONTO_GADO = 1
    bool habilitaInclui = false;    // habilitaBotaoInclui
};

// Empty optionals leave the control as it is.
struct EstadoSituacao {
    bool conhecida = false;  // an unknown situation changes nothing
    EstadoBotao fechar, cancelar, aprovar;
    std::optional<bool> modificar;
    std::optional<bool> incluiItem, alteraItem, excluiItem;
    std::optional<bool> incluiPagamento, excluiPagamento;
    std::optional<bool> gradePagamentoSomenteLeitura;
    std::optional<bool> tabelasDesconto;
    std::optional<bool> mercadoFuturo;
};

EstadoSituacao TabelaSituacao(const EntradaSituacao& e);

// True exactly when items may still be included in an approved or received order.
bool HabilitaBotaoInclui(const std::string& situacao, int validarCotaOc, int validarEspecieNegociadaOc);

enum class VarianteAprovacao {
    AtivaBotoes,    // after every state action
    Abertura,       // when the window opens
    AposAprovacao,  // after approving or undoing the approval
};

struct EntradaTrava {
    VarianteAprovacao variante = VarianteAprovacao::AtivaBotoes;
    std::string situacao;
    bool aprovacaoOrdemCompra = false;     // APROVACAO_ORDEM_COMPRA = 1
    bool bloqueiaNegociacao = false;       // BLOQ_NEGOCIACAO_OC_APROVADA = 1
    bool habilitaInclui = false;
    bool loteComAcerto = false;            // EXISTE_ACERTO = 1 on the focused lot
};

// Terms of the negotiation: slaughter type, "Pesar Balança", weight basis; the currency field
// and its button go apart because variant A treats them with the terms but they are named
// separately.
struct EstadoTrava {
    bool aplica = false;
    std::optional<bool> incluiItem, alteraExcluiItem;
    std::optional<bool> cabecalho;  // agent, seller, farm, their lookups, slaughter responsible
    std::optional<bool> datas;
    std::optional<bool> incluiExcluiPagamento;
    std::optional<bool> gradePagamentoSomenteLeitura;
    std::optional<bool> termosNegociacao;
    std::optional<bool> moeda;
};

EstadoTrava TravaAprovacao(const EntradaTrava& e);
