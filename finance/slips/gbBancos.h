#pragma once
// The bank rule sets of the slip engine, registered by class name ("TgbBanco341"): a class for
// each bank with logic of its own, and one class over the table of the banks that differ only
// in data.
#include <string>
#include <utility>
#include <vector>

#include "finance/slips/gbCobranca.h"

// The 27 banks in their registration order.
std::vector<std::pair<std::string, TgbFabricaRegras>> ClassesBancoPadrao();

// The six operations every bank answers.
#define GB_OPERACOES_BANCO                                                                                        \
    std::string GetNomeBanco() override;                                                                          \
    std::string CalcularDigitoNossoNumero(const TgbTitulo& ATitulo) override;                                     \
    std::string GetCampoLivreCodigoBarra(const TgbTitulo& ATitulo) override;                                      \
    void FormatarBoleto(const TgbTitulo& ATitulo, std::string& AAgenciaCodigoCedente, std::string& ANossoNumero,  \
                        std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) override; \
    bool GerarRemessa(TgbCobranca& ACobranca, core::StringList& Remessa) override;                                \
    bool LerRetorno(TgbCobranca& ACobranca, const core::StringList& Retorno) override;

class TgbBanco237 : public TgbRegrasBanco {
public:
    GB_OPERACOES_BANCO
};

class TgbBanco341 : public TgbRegrasBanco {
public:
    GB_OPERACOES_BANCO
};

class TgbBanco399 : public TgbRegrasBanco {
public:
    GB_OPERACOES_BANCO
    // Day of the year in three digits followed by the year's last digit ("0451" for 14/02/2021).
    int DataJuliano(core::DateTime DT);
};

class TgbBanco748 : public TgbRegrasBanco {
public:
    GB_OPERACOES_BANCO
};

class TgbBanco756 : public TgbRegrasBanco {
public:
    GB_OPERACOES_BANCO
};

class TgbBanco104 : public TgbRegrasBanco {
public:
    GB_OPERACOES_BANCO
    bool GerarRemessaCNAB240(TgbCobranca& ACobranca, core::StringList& Remessa);
    bool GerarRemessaCNAB400(TgbCobranca& ACobranca, core::StringList& Remessa);
    bool LerRetornoCNAB240(TgbCobranca& ACobranca, const core::StringList& Retorno);
    bool LerRetornoCNAB400(TgbCobranca& ACobranca, const core::StringList& Retorno);
};

class TgbBanco021 : public TgbRegrasBanco {
public:
    GB_OPERACOES_BANCO
    // The two check digits of the 23-digit ASBACE key.
    static std::string CalcularDigitosASBACE(const std::string& chave);
};

// A bank of the table: its rules as data. Slip fields are written as FormatarBoleto's.
struct TCamposBoleto {
    std::string& AgenciaCodigoCedente;
    std::string& NossoNumero;
    std::string& Carteira;
    std::string& EspecieDocumento;
    std::string& UsoBanco;
};
enum class TArquivosBanco {
    Nenhum,                    // collection files are not produced here: nothing is saved
    Recusa,                    // both refused, naming CodigoRecusa
    RecusaRetornoComoRemessa,  // refused, the return with the remittance's wording
    Itau400,                   // the CNAB 400 files of the Itaú layout
};
struct TLinhaBanco {
    const char* Codigo;
    const char* Nome;
    std::string (*Digito)(const TgbTitulo&);      // check digit of the own number
    std::string (*CampoLivre)(const TgbTitulo&);  // free field of the barcode
    void (*Formata)(const TgbTitulo&, TCamposBoleto&);
    TArquivosBanco Arquivos;
    const char* CodigoRecusa;
};
const std::vector<TLinhaBanco>& TabelaBancos();
const TLinhaBanco* LinhaBanco(const std::string& codigo);  // nullptr when not in the table

class TgbBancoTabela : public TgbRegrasBanco {
public:
    explicit TgbBancoTabela(const TLinhaBanco& linha);
    GB_OPERACOES_BANCO

private:
    const TLinhaBanco& linha_;
};

#undef GB_OPERACOES_BANCO
