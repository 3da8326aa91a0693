#pragma once
// Settings of the installation that the module reads instead of carrying them in code.
#include <string>

struct ConfiguracaoInstalacao {
    // Password of the role ORVEX_USER enabled by a connection the module opens itself.
    std::string senhaPapel;
    // Fixed key appended to the caller's key by CriptografaTexto; every place that makes
    // or checks a scrambled text must use the same one.
    std::string chaveCriptografia;
    // The namespaces of outside SOAP services as the installation's providers publish them, the
    // freight-payment service's (ORVEX_PAMCARD_NAMESPACE, pamcard_namespace=) and the
    // transport-management cargo service's (ORVEX_TMS_NAMESPACE, tms_namespace=); empty: the
    // ones the client units declare.
    std::string namespacePamCard = {};
    std::string namespaceCargas = {};
    // Root of the network file server whose PUBLICO/IMPORTS/FATSAIDA receives the freight
    // export file of the incoming invoices; empty: the working folder.
    std::string servidorFrete = {};
    // The account of the point of sale's e-document manager (its Cookie header's cnpj, grupo,
    // usuario and senha); like every password here, never written to a log or a message.
    std::string satCnpj = {};
    std::string satGrupo = {};
    std::string satUsuario = {};
    std::string satSenha = {};
    // The fleet-tracking service's own endpoint, for a client made without an address
    // (ORVEX_RAVEX_ADDRESS, ravex_endereco=); empty: none.
    std::string enderecoRavex = {};
    // How long a document model's print waits, at most, for the module's jobs to leave the
    // print queue, in seconds (ORVEX_PRINT_QUEUE_WAIT, espera_fila_impressao=); 60 by default.
    int esperaFilaImpressao = 60;
};

// What the host handed over (DefineInstalacao); until then, loaded once: each value from the
// environment (ORVEX_ROLE_PASSWORD, ORVEX_CRYPT_KEY, ORVEX_FREIGHT_SERVER), else from "orvex.conf"
// (role_password=, crypt_key=, freight_server=, sat_cnpj=, sat_grupo=, sat_usuario=,
// sat_senha=; environment ORVEX_SAT_CNPJ, ORVEX_SAT_GRUPO, ORVEX_SAT_USUARIO, ORVEX_SAT_SENHA) in the folder of the host program, else empty: no
// value is built in. The password and the key are never written to a log or a message.
const ConfiguracaoInstalacao& Instalacao();
// Replaces the loaded settings (the host's hand-over, tests).
void DefineInstalacao(const ConfiguracaoInstalacao& configuracao);

// Folder of the running host program, with a trailing '/'.
std::string PastaPrograma();
