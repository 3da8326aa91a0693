#pragma once
// The settlement statement's e-mail to the seller: the purchasing process's texts with the
// statement's tags filled in, the sender and the recipients, and the queued notification
// with its attachments, written together or not at all.
#include <string>
#include <vector>

#include "platform/core/Variant.h"

struct AcertoA;

struct AnexoAcerto {
    std::string nomeArquivo;
    std::vector<unsigned char> bytes;
};

struct EmailAcerto {
    double processo = 0;
    std::string remetente, destinatario, assunto, mensagem;
    double empresa = 0;
    // the record the e-mail is about
    std::string tabela = "ORVEX_PEC.LOTE_ABATE";
    std::string chave = "0";
    std::vector<AnexoAcerto> anexos;
    // why nothing can be sent; empty when it can
    std::string erro;
};

// Reads the texts of notification process 8 and fills them from the statement.
EmailAcerto PreparaEmailAcerto(const AcertoA& acerto);
// Queues the e-mail: its notification row and one row per attachment in one transaction;
// any failure rolls all of it back and goes on as the database's error. Returns its id.
double GravaNotificacaoAcerto(const EmailAcerto& email);
