#pragma once
// The bank rule sets of the slip engine, one class per bank, registered by class name.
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

class TgbBanco707 : public TgbRegrasBanco {
public:
    GB_OPERACOES_BANCO
};

class TgbBanco237 : public TgbRegrasBanco {
public:
    GB_OPERACOES_BANCO
};

class TgbBanco001 : public TgbRegrasBanco {
public:
    GB_OPERACOES_BANCO
};

class TgbBanco004 : public TgbRegrasBanco {
public:
    GB_OPERACOES_BANCO
};

class TgbBanco275 : public TgbRegrasBanco {
public:
    GB_OPERACOES_BANCO
};

class TgbBanco356 : public TgbRegrasBanco {
public:
    GB_OPERACOES_BANCO
};

class TgbBanco033 : public TgbRegrasBanco {
public:
    GB_OPERACOES_BANCO
};

class TgbBanco341 : public TgbRegrasBanco {
public:
    GB_OPERACOES_BANCO
};

class TgbBanco453 : public TgbRegrasBanco {
public:
    GB_OPERACOES_BANCO
};

class TgbBanco422 : public TgbRegrasBanco {
public:
    GB_OPERACOES_BANCO
};

class TgbBanco399 : public TgbRegrasBanco {
public:
    GB_OPERACOES_BANCO
    // Day of the year in three digits followed by the year's last digit ("0451" for 14/02/2021).
    int DataJuliano(core::DateTime DT);
};

class TgbBanco479 : public TgbRegrasBanco {
public:
    GB_OPERACOES_BANCO
};

class TgbBanco409 : public TgbRegrasBanco {
public:
    GB_OPERACOES_BANCO
};

class TgbBanco347 : public TgbRegrasBanco {
public:
    GB_OPERACOES_BANCO
};

class TgbBanco653 : public TgbRegrasBanco {
public:
    GB_OPERACOES_BANCO
};

class TgbBanco745 : public TgbRegrasBanco {
public:
    GB_OPERACOES_BANCO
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

class TgbBanco246 : public TgbRegrasBanco {
public:
    GB_OPERACOES_BANCO
};

class TgbBanco212 : public TgbRegrasBanco {
public:
    GB_OPERACOES_BANCO
};

class TgbBanco643 : public TgbRegrasBanco {
public:
    GB_OPERACOES_BANCO
};

class TgbBanco224 : public TgbRegrasBanco {
public:
    GB_OPERACOES_BANCO
};

class TgbBanco021 : public TgbRegrasBanco {
public:
    GB_OPERACOES_BANCO
    // The two check digits of the 23-digit ASBACE key.
    static std::string CalcularDigitosASBACE(const std::string& chave);
};

class TgbBanco604 : public TgbRegrasBanco {
public:
    GB_OPERACOES_BANCO
};

class TgbBanco329 : public TgbRegrasBanco {
public:
    GB_OPERACOES_BANCO
};

class TgbBanco457 : public TgbRegrasBanco {
public:
    GB_OPERACOES_BANCO
};

#undef GB_OPERACOES_BANCO
