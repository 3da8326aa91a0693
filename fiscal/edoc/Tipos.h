#pragma once
// Records and enumerations the e-document manager shares with its builders, its server client
// and the transport half of the window.
#include <cstdint>
#include <string>
#include <vector>

// The server's answer about one document.
struct TRetornoManager {
    double id_documento = 0;
    std::string protocolo;
    std::string chaveAcesso;
    std::string digitoChaveAcesso;
    std::string formaEmissao;
    std::string modeloDocumento;
    std::string codigoRetorno;
    std::string descricaoRetorno;
    std::string situacao;
    std::string descricaoSituacao;
    std::string eMailEnviado;
    std::string destinatariosEmail;
    std::string descricaoFormaEmissao;
    std::string dataCancelamento;
    std::string dataAutorizacao;
    std::string numero_documento;
    std::string serie_documento;
    std::string protocoloCancelamento;
    std::string xmlDestinatario;
    std::string dataEncerramento;
    std::string protocoloEncerramento;
    std::string retorno_completo;
    bool EPEC = false;
};

struct TFormaEmissao {
    std::int16_t codigo = 0;
    std::string descricao;
    std::string MotivoContingencia;
};

// One NF-e being built or sent; NFe holds the TX2 lines.
struct TNFe {
    int id_nota = 0;
    std::vector<std::string> NFe;
    std::string chave_acesso;
    std::string descricaoFormaEmissao;
    std::string situacao;
    std::string descricao_situacao;
};

enum TOrigemEnvio_Log { oePDV, oeGerenciadoreDOC, oeThreadEnvio };
enum TTipoConexao { tcBDE, tcDBE };
enum TTipoEnvioNFCe { teNFCE, TeNFE, TeCFE };

// One coupon of the point of sale being built or sent; NFCe holds the TX2 lines.
struct TNFCe {
    double id_NFCe = 0;
    std::vector<std::string> NFCe;
    std::string chave_acesso;
    std::string situacao;
    std::string descricao_situacao;
    TTipoEnvioNFCe TipoEnvio = teNFCE;
};

// Colours of the progress log: steps, success, errors.
enum class TCorLogEDoc { Preto, Verde, Vermelho };

// ---- emission modes of the point of sale
// What the server's NF-e or NFC-e status reply says: Modo 0 Normal, 1 FS-DA, 2 DPEC, 3 SCAN,
// 4 SVC-AN or EPEC, 5 SVC-RS (the NFC-e reader knows 0 to 3).
struct TStatusNFCe {
    std::string Ambiente;
    std::string SitScan;
    std::string SitSefaz;
    int Modo = 0;
};
