<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>ApiClient</name>
    <message>
        <source>Sign in with your VPN username and VPN password, or with your client area email and password, not a mix of the two. If your subscription has ended, renew it in the client area.</source>
        <translation>Entre com seu usuário e senha da VPN, ou com o e-mail e a senha da sua área do cliente, sem misturar os dois. Se sua assinatura terminou, renove-a na área do cliente.</translation>
    </message>
    <message>
        <source>Marlune could not reach the server. Check your internet connection and try again.</source>
        <translation>O Marlune não conseguiu acessar o servidor. Verifique sua conexão com a internet e tente novamente.</translation>
    </message>
</context>
<context>
    <name>BreachChipFlow</name>
    <message numerus="yes">
        <source>+%n more</source>
        <translation>
            <numerusform>+%n&#xa0;mais</numerusform>
            <numerusform>+%n&#xa0;mais</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BreachChrome</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>BreachCleanCard</name>
    <message>
        <source>Good news: your address is not in any known data breach. We keep checking.</source>
        <translation>Boa notícia: seu endereço não está em nenhum vazamento conhecido. Continuamos verificando.</translation>
    </message>
</context>
<context>
    <name>BreachDataClass</name>
    <message>
        <source>AI prompts</source>
        <translation>Prompts de IA</translation>
    </message>
    <message>
        <source>Academic records</source>
        <translation>Históricos acadêmicos</translation>
    </message>
    <message>
        <source>Account balances</source>
        <translation>Saldos de conta</translation>
    </message>
    <message>
        <source>Address book contacts</source>
        <translation>Contatos da agenda</translation>
    </message>
    <message>
        <source>Age groups</source>
        <translation>Faixas etárias</translation>
    </message>
    <message>
        <source>Ages</source>
        <translation>Idades</translation>
    </message>
    <message>
        <source>Appointments</source>
        <translation>Compromissos</translation>
    </message>
    <message>
        <source>Apps installed on devices</source>
        <translation>Apps instalados nos dispositivos</translation>
    </message>
    <message>
        <source>Astrological signs</source>
        <translation>Signos do zodíaco</translation>
    </message>
    <message>
        <source>Audio recordings</source>
        <translation>Gravações de áudio</translation>
    </message>
    <message>
        <source>Auth tokens</source>
        <translation>Tokens de autenticação</translation>
    </message>
    <message>
        <source>Avatars</source>
        <translation>Avatares</translation>
    </message>
    <message>
        <source>Bank account numbers</source>
        <translation>Números de conta bancária</translation>
    </message>
    <message>
        <source>Beauty ratings</source>
        <translation>Avaliações de beleza</translation>
    </message>
    <message>
        <source>Biometric data</source>
        <translation>Dados biométricos</translation>
    </message>
    <message>
        <source>Bios</source>
        <translation>Biografias</translation>
    </message>
    <message>
        <source>Booking details</source>
        <translation>Detalhes de reservas</translation>
    </message>
    <message>
        <source>Browser user agent details</source>
        <translation>Dados do user agent do navegador</translation>
    </message>
    <message>
        <source>Browsing histories</source>
        <translation>Históricos de navegação</translation>
    </message>
    <message>
        <source>Buying preferences</source>
        <translation>Preferências de compra</translation>
    </message>
    <message>
        <source>Car ownership statuses</source>
        <translation>Posse de carro</translation>
    </message>
    <message>
        <source>Career levels</source>
        <translation>Níveis de carreira</translation>
    </message>
    <message>
        <source>Cellular network names</source>
        <translation>Nomes de redes celulares</translation>
    </message>
    <message>
        <source>Charitable donations</source>
        <translation>Doações beneficentes</translation>
    </message>
    <message>
        <source>Chat logs</source>
        <translation>Registros de chat</translation>
    </message>
    <message>
        <source>Citizenship statuses</source>
        <translation>Situação de cidadania</translation>
    </message>
    <message>
        <source>Clothing sizes</source>
        <translation>Tamanhos de roupa</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentários</translation>
    </message>
    <message>
        <source>Company names</source>
        <translation>Nomes de empresas</translation>
    </message>
    <message>
        <source>Credit card CVV</source>
        <translation>CVV de cartões de crédito</translation>
    </message>
    <message>
        <source>Credit cards</source>
        <translation>Cartões de crédito</translation>
    </message>
    <message>
        <source>Credit scores</source>
        <translation>Pontuações de crédito</translation>
    </message>
    <message>
        <source>Credit status information</source>
        <translation>Informações de crédito</translation>
    </message>
    <message>
        <source>Cryptocurrency wallet addresses</source>
        <translation>Endereços de carteiras de criptomoedas</translation>
    </message>
    <message>
        <source>Customer feedback</source>
        <translation>Feedback de clientes</translation>
    </message>
    <message>
        <source>Customer interactions</source>
        <translation>Interações com clientes</translation>
    </message>
    <message>
        <source>Customer service records</source>
        <translation>Registros de atendimento ao cliente</translation>
    </message>
    <message>
        <source>Dates of birth</source>
        <translation>Datas de nascimento</translation>
    </message>
    <message>
        <source>Deceased date</source>
        <translation>Datas de óbito</translation>
    </message>
    <message>
        <source>Deceased statuses</source>
        <translation>Situação de óbito</translation>
    </message>
    <message>
        <source>Delivery instructions</source>
        <translation>Instruções de entrega</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Informações de dispositivos</translation>
    </message>
    <message>
        <source>Device serial numbers</source>
        <translation>Números de série de dispositivos</translation>
    </message>
    <message>
        <source>Device usage tracking data</source>
        <translation>Dados de rastreamento de uso de dispositivos</translation>
    </message>
    <message>
        <source>Disabilities</source>
        <translation>Deficiências</translation>
    </message>
    <message>
        <source>Display names</source>
        <translation>Nomes de exibição</translation>
    </message>
    <message>
        <source>Drinking habits</source>
        <translation>Hábitos de consumo de álcool</translation>
    </message>
    <message>
        <source>Driver&apos;s licenses</source>
        <translation>Carteiras de motorista</translation>
    </message>
    <message>
        <source>Drug habits</source>
        <translation>Uso de drogas</translation>
    </message>
    <message>
        <source>Earnings</source>
        <translation>Rendimentos</translation>
    </message>
    <message>
        <source>Eating habits</source>
        <translation>Hábitos alimentares</translation>
    </message>
    <message>
        <source>Education levels</source>
        <translation>Níveis de escolaridade</translation>
    </message>
    <message>
        <source>Email addresses</source>
        <translation>Endereços de e-mail</translation>
    </message>
    <message>
        <source>Email messages</source>
        <translation>Mensagens de e-mail</translation>
    </message>
    <message>
        <source>Employers</source>
        <translation>Empregadores</translation>
    </message>
    <message>
        <source>Employment statuses</source>
        <translation>Situação profissional</translation>
    </message>
    <message>
        <source>Encrypted keys</source>
        <translation>Chaves criptografadas</translation>
    </message>
    <message>
        <source>Ethnicities</source>
        <translation>Etnias</translation>
    </message>
    <message>
        <source>Family members&apos; names</source>
        <translation>Nomes de familiares</translation>
    </message>
    <message>
        <source>Family plans</source>
        <translation>Planos familiares</translation>
    </message>
    <message>
        <source>Family structure</source>
        <translation>Estrutura familiar</translation>
    </message>
    <message>
        <source>Financial investments</source>
        <translation>Investimentos financeiros</translation>
    </message>
    <message>
        <source>Financial transactions</source>
        <translation>Transações financeiras</translation>
    </message>
    <message>
        <source>Fitness levels</source>
        <translation>Níveis de condicionamento físico</translation>
    </message>
    <message>
        <source>Flights taken</source>
        <translation>Voos realizados</translation>
    </message>
    <message>
        <source>Forum posts</source>
        <translation>Publicações em fóruns</translation>
    </message>
    <message>
        <source>Genders</source>
        <translation>Gêneros</translation>
    </message>
    <message>
        <source>Geographic locations</source>
        <translation>Localizações geográficas</translation>
    </message>
    <message>
        <source>Government issued IDs</source>
        <translation>Documentos de identidade oficiais</translation>
    </message>
    <message>
        <source>HIV statuses</source>
        <translation>Status de HIV</translation>
    </message>
    <message>
        <source>Health insurance information</source>
        <translation>Informações de plano de saúde</translation>
    </message>
    <message>
        <source>Historical passwords</source>
        <translation>Senhas antigas</translation>
    </message>
    <message>
        <source>Home ownership statuses</source>
        <translation>Situação de propriedade de imóvel</translation>
    </message>
    <message>
        <source>Homepage URLs</source>
        <translation>URLs de páginas iniciais</translation>
    </message>
    <message>
        <source>IMEI numbers</source>
        <translation>Números IMEI</translation>
    </message>
    <message>
        <source>IMSI numbers</source>
        <translation>Números IMSI</translation>
    </message>
    <message>
        <source>IP addresses</source>
        <translation>Endereços IP</translation>
    </message>
    <message>
        <source>IQ levels</source>
        <translation>Níveis de QI</translation>
    </message>
    <message>
        <source>Income levels</source>
        <translation>Faixas de renda</translation>
    </message>
    <message>
        <source>Instant messenger identities</source>
        <translation>Identidades em mensageiros</translation>
    </message>
    <message>
        <source>Job applications</source>
        <translation>Candidaturas a vagas</translation>
    </message>
    <message>
        <source>Job titles</source>
        <translation>Cargos</translation>
    </message>
    <message>
        <source>Language preferences</source>
        <translation>Preferências de idioma</translation>
    </message>
    <message>
        <source>Latitude and longitude pairs</source>
        <translation>Coordenadas (latitude e longitude)</translation>
    </message>
    <message>
        <source>Licence plates</source>
        <translation>Placas de veículos</translation>
    </message>
    <message>
        <source>Living costs</source>
        <translation>Custo de vida</translation>
    </message>
    <message>
        <source>Loan information</source>
        <translation>Informações de empréstimos</translation>
    </message>
    <message>
        <source>Login histories</source>
        <translation>Históricos de login</translation>
    </message>
    <message>
        <source>Loyalty program details</source>
        <translation>Dados de programas de fidelidade</translation>
    </message>
    <message>
        <source>MAC addresses</source>
        <translation>Endereços MAC</translation>
    </message>
    <message>
        <source>Marital statuses</source>
        <translation>Estado civil</translation>
    </message>
    <message>
        <source>Military service</source>
        <translation>Serviço militar</translation>
    </message>
    <message>
        <source>Mnemonic phrases</source>
        <translation>Frases de recuperação</translation>
    </message>
    <message>
        <source>Mothers maiden names</source>
        <translation>Nomes de solteira da mãe</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nomes</translation>
    </message>
    <message>
        <source>Nationalities</source>
        <translation>Nacionalidades</translation>
    </message>
    <message>
        <source>Net worths</source>
        <translation>Patrimônio líquido</translation>
    </message>
    <message>
        <source>Nicknames</source>
        <translation>Apelidos</translation>
    </message>
    <message>
        <source>Occupations</source>
        <translation>Profissões</translation>
    </message>
    <message>
        <source>PINs</source>
        <translation>PINs</translation>
    </message>
    <message>
        <source>Parenting plans</source>
        <translation>Planos de parentalidade</translation>
    </message>
    <message>
        <source>Partial credit card data</source>
        <translation>Dados parciais de cartões de crédito</translation>
    </message>
    <message>
        <source>Partial dates of birth</source>
        <translation>Datas de nascimento parciais</translation>
    </message>
    <message>
        <source>Partial government issued IDs</source>
        <translation>Documentos de identidade oficiais parciais</translation>
    </message>
    <message>
        <source>Partial phone numbers</source>
        <translation>Números de telefone parciais</translation>
    </message>
    <message>
        <source>Passport numbers</source>
        <translation>Números de passaporte</translation>
    </message>
    <message>
        <source>Password hints</source>
        <translation>Dicas de senha</translation>
    </message>
    <message>
        <source>Password strengths</source>
        <translation>Força das senhas</translation>
    </message>
    <message>
        <source>Passwords</source>
        <translation>Senhas</translation>
    </message>
    <message>
        <source>Payment histories</source>
        <translation>Históricos de pagamento</translation>
    </message>
    <message>
        <source>Payment methods</source>
        <translation>Formas de pagamento</translation>
    </message>
    <message>
        <source>Personal descriptions</source>
        <translation>Descrições pessoais</translation>
    </message>
    <message>
        <source>Personal health data</source>
        <translation>Dados pessoais de saúde</translation>
    </message>
    <message>
        <source>Personal interests</source>
        <translation>Interesses pessoais</translation>
    </message>
    <message>
        <source>Phone numbers</source>
        <translation>Números de telefone</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Physical addresses</source>
        <translation>Endereços residenciais</translation>
    </message>
    <message>
        <source>Physical attributes</source>
        <translation>Características físicas</translation>
    </message>
    <message>
        <source>Places of birth</source>
        <translation>Locais de nascimento</translation>
    </message>
    <message>
        <source>Political donations</source>
        <translation>Doações políticas</translation>
    </message>
    <message>
        <source>Political views</source>
        <translation>Opiniões políticas</translation>
    </message>
    <message>
        <source>Private messages</source>
        <translation>Mensagens privadas</translation>
    </message>
    <message>
        <source>Professional skills</source>
        <translation>Habilidades profissionais</translation>
    </message>
    <message>
        <source>Profile photos</source>
        <translation>Fotos de perfil</translation>
    </message>
    <message>
        <source>Profile statistics</source>
        <translation>Estatísticas de perfil</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>Compras</translation>
    </message>
    <message>
        <source>Purchasing habits</source>
        <translation>Hábitos de compra</translation>
    </message>
    <message>
        <source>Races</source>
        <translation>Raças</translation>
    </message>
    <message>
        <source>Recovery email addresses</source>
        <translation>E-mails de recuperação</translation>
    </message>
    <message>
        <source>Relationship statuses</source>
        <translation>Status de relacionamento</translation>
    </message>
    <message>
        <source>Religions</source>
        <translation>Religiões</translation>
    </message>
    <message>
        <source>Reward program balances</source>
        <translation>Saldos de programas de recompensas</translation>
    </message>
    <message>
        <source>SMS messages</source>
        <translation>Mensagens SMS</translation>
    </message>
    <message>
        <source>Salutations</source>
        <translation>Pronomes de tratamento</translation>
    </message>
    <message>
        <source>School grades (class levels)</source>
        <translation>Séries escolares</translation>
    </message>
    <message>
        <source>Security questions and answers</source>
        <translation>Perguntas e respostas de segurança</translation>
    </message>
    <message>
        <source>Sexual fetishes</source>
        <translation>Fetiches sexuais</translation>
    </message>
    <message>
        <source>Sexual orientations</source>
        <translation>Orientações sexuais</translation>
    </message>
    <message>
        <source>Shipment tracking numbers</source>
        <translation>Códigos de rastreamento de envios</translation>
    </message>
    <message>
        <source>Smoking habits</source>
        <translation>Hábitos de fumo</translation>
    </message>
    <message>
        <source>Social connections</source>
        <translation>Conexões sociais</translation>
    </message>
    <message>
        <source>Social media profiles</source>
        <translation>Perfis em redes sociais</translation>
    </message>
    <message>
        <source>Social security numbers</source>
        <translation>Números de seguridade social</translation>
    </message>
    <message>
        <source>Socioeconomic levels</source>
        <translation>Níveis socioeconômicos</translation>
    </message>
    <message>
        <source>Spoken languages</source>
        <translation>Idiomas falados</translation>
    </message>
    <message>
        <source>Spouses names</source>
        <translation>Nomes de cônjuges</translation>
    </message>
    <message>
        <source>Support tickets</source>
        <translation>Chamados de suporte</translation>
    </message>
    <message>
        <source>Survey results</source>
        <translation>Resultados de pesquisas</translation>
    </message>
    <message>
        <source>Tattoo status</source>
        <translation>Tatuagens</translation>
    </message>
    <message>
        <source>Taxation records</source>
        <translation>Registros fiscais</translation>
    </message>
    <message>
        <source>Telecommunications carrier</source>
        <translation>Operadora de telefonia</translation>
    </message>
    <message>
        <source>Time zones</source>
        <translation>Fusos horários</translation>
    </message>
    <message>
        <source>Travel habits</source>
        <translation>Hábitos de viagem</translation>
    </message>
    <message>
        <source>Travel plans</source>
        <translation>Planos de viagem</translation>
    </message>
    <message>
        <source>User statuses</source>
        <translation>Status de usuário</translation>
    </message>
    <message>
        <source>User website URLs</source>
        <translation>URLs de sites de usuários</translation>
    </message>
    <message>
        <source>Usernames</source>
        <translation>Nomes de usuário</translation>
    </message>
    <message>
        <source>Utility bills</source>
        <translation>Contas de consumo</translation>
    </message>
    <message>
        <source>VIP statuses</source>
        <translation>Status VIP</translation>
    </message>
    <message>
        <source>Vehicle details</source>
        <translation>Dados de veículos</translation>
    </message>
    <message>
        <source>Vehicle identification numbers (VINs)</source>
        <translation>Números de chassi (VIN)</translation>
    </message>
    <message>
        <source>Vehicle registration plates</source>
        <translation>Placas de registro de veículos</translation>
    </message>
    <message>
        <source>Warranty claims</source>
        <translation>Solicitações de garantia</translation>
    </message>
    <message>
        <source>Website activity</source>
        <translation>Atividade em sites</translation>
    </message>
    <message>
        <source>Work habits</source>
        <translation>Hábitos de trabalho</translation>
    </message>
    <message>
        <source>Years of professional experience</source>
        <translation>Anos de experiência profissional</translation>
    </message>
</context>
<context>
    <name>BreachErrorCard</name>
    <message>
        <source>No internet connection. The scanner shows once the device is online.</source>
        <translation>Sem conexão com a internet. O scanner aparece quando o dispositivo estiver on-line.</translation>
    </message>
    <message>
        <source>The scanner did not answer. Try again in a moment.</source>
        <translation>O scanner não respondeu. Tente novamente em instantes.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
</context>
<context>
    <name>BreachFootnote</name>
    <message>
        <source>Breach data: Have I Been Pwned. These are leaks at other companies, not at Marlune.</source>
        <translation>Dados dos vazamentos: Have I Been Pwned. São vazamentos em outras empresas, não na Marlune.</translation>
    </message>
</context>
<context>
    <name>BreachHero</name>
    <message>
        <source>Switch on</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Verificar agora</translation>
    </message>
</context>
<context>
    <name>BreachIneligibleCard</name>
    <message>
        <source>Data Breach Scanner</source>
        <translation>Scanner de vazamentos</translation>
    </message>
    <message>
        <source>While your Marlune service is active, the scanner watches your e-mail address for known data breaches.</source>
        <translation>Enquanto sua assinatura Marlune estiver ativa, o scanner monitora se seu e-mail aparece em vazamentos de dados conhecidos.</translation>
    </message>
</context>
<context>
    <name>BreachLinksCard</name>
    <message>
        <source>All breaches</source>
        <translation>Todos os vazamentos</translation>
    </message>
    <message>
        <source>What was exposed</source>
        <translation>Dados expostos</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>O que fazer</translation>
    </message>
</context>
<context>
    <name>BreachNextCard</name>
    <message>
        <source>Next to review · 1 of %1</source>
        <translation>A revisar · 1 de %1</translation>
    </message>
    <message>
        <source>Mark as reviewed</source>
        <translation>Marcar como revisado</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
</context>
<context>
    <name>BreachPageFrame</name>
    <message>
        <source>Data Breach Scanner</source>
        <translation>Scanner de vazamentos</translation>
    </message>
</context>
<context>
    <name>BreachSettingsCard</name>
    <message>
        <source>Automatic checks</source>
        <translation>Verificações automáticas</translation>
    </message>
    <message>
        <source>Checks run every day; the setting is the same on the Marlune web site and in every Marlune app.</source>
        <translation>As verificações acontecem todos os dias; a configuração é a mesma no site da Marlune e em todos os apps Marlune.</translation>
    </message>
    <message>
        <source>E-mail alerts</source>
        <translation>Alertas por e-mail</translation>
    </message>
    <message>
        <source>An e-mail when your address shows up in a new breach.</source>
        <translation>Um e-mail quando seu endereço aparecer em um novo vazamento.</translation>
    </message>
</context>
<context>
    <name>BreachTexts</name>
    <message>
        <source>Comes with an active service</source>
        <translation>Incluído em uma assinatura ativa</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>Ainda não verificado</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Verificando…</translation>
    </message>
    <message>
        <source>Last check failed, retrying</source>
        <translation>A última verificação falhou, tentando de novo</translation>
    </message>
    <message>
        <source>No breaches found</source>
        <translation>Nenhum vazamento encontrado</translation>
    </message>
    <message numerus="yes">
        <source>Found in %n breach(es)</source>
        <translation>
            <numerusform>Aparece em %n vazamento</numerusform>
            <numerusform>Aparece em %n vazamentos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n breach(es) not reviewed</source>
        <translation>
            <numerusform>%n vazamento não revisado</numerusform>
            <numerusform>%n vazamentos não revisados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n&#xa0;more</source>
        <translation>
            <numerusform>%1 e mais&#xa0;%n</numerusform>
            <numerusform>%1 e mais&#xa0;%n</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn on two-step verification at %1 if it offers it.</source>
        <translation>Ative a verificação em duas etapas em %1, se houver.</translation>
    </message>
    <message>
        <source>Change the password of each service listed, and anywhere else you used the same password.</source>
        <translation>Troque a senha de cada serviço listado e de qualquer outro lugar onde você usou a mesma senha.</translation>
    </message>
    <message>
        <source>Be careful with e-mails that look like they come from these services: breached addresses get more phishing.</source>
        <translation>Cuidado com e-mails que parecem vir desses serviços: endereços vazados recebem mais phishing.</translation>
    </message>
    <message>
        <source>Turn on two-step verification where a service offers it, and use a password manager.</source>
        <translation>Ative a verificação em duas etapas onde o serviço oferecer e use um gerenciador de senhas.</translation>
    </message>
    <message>
        <source>today at %1</source>
        <translation>hoje às %1</translation>
    </message>
    <message>
        <source>tomorrow at %1</source>
        <translation>amanhã às %1</translation>
    </message>
    <message>
        <source>yesterday at %1</source>
        <translation>ontem às %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 às %2</translation>
    </message>
    <message>
        <source>Last check: %1</source>
        <translation>Última verificação: %1</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Próxima: %1</translation>
    </message>
    <message>
        <source>The first check runs by %1. You can also check now.</source>
        <translation>A primeira verificação acontece até %1. Você também pode verificar agora.</translation>
    </message>
    <message>
        <source>The first check runs within a day. You can also check now.</source>
        <translation>A primeira verificação acontece em até um dia. Você também pode verificar agora.</translation>
    </message>
    <message>
        <source>Change your %1 password, and the password of every other account where you used it.</source>
        <translation>Troque sua senha em %1 e em qualquer outra conta onde você a usou.</translation>
    </message>
    <message>
        <source>Be careful with e-mails that look like they come from %1: breached addresses get more phishing.</source>
        <translation>Cuidado com e-mails que parecem vir de %1: endereços vazados recebem mais phishing.</translation>
    </message>
    <message>
        <source>Check your bank statements. If card details were exposed, ask your bank for a new card.</source>
        <translation>Confira seus extratos bancários. Se dados do cartão foram expostos, peça um cartão novo ao seu banco.</translation>
    </message>
    <message>
        <source>Expect scam calls and texts. Never read a code you got by text to a caller.</source>
        <translation>Espere ligações e SMS de golpistas. Nunca passe a quem ligar um código que você recebeu por SMS.</translation>
    </message>
</context>
<context>
    <name>ConnectionController</name>
    <message>
        <source>The connection took too long and was stopped. Please try again or choose another server.</source>
        <translation>A conexão demorou demais e foi interrompida. Tente novamente ou escolha outro servidor.</translation>
    </message>
    <message>
        <source>The server did not answer, so the connection was stopped. Please try another server or change the protocol.</source>
        <translation>O servidor não respondeu, então a conexão foi interrompida. Tente outro servidor ou mude o protocolo.</translation>
    </message>
    <message>
        <source>The connection could not be established. Please try again.</source>
        <translation>Não foi possível estabelecer a conexão. Tente novamente.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Preparando</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>Desconectando</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>Reconectando</translation>
    </message>
</context>
<context>
    <name>MainGlobe</name>
    <message>
        <source>Remove from favourites</source>
        <translation>Remover dos favoritos</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Adicionar aos favoritos</translation>
    </message>
</context>
<context>
    <name>MenuAccountCard</name>
    <message>
        <source>My account</source>
        <translation>Minha conta</translation>
    </message>
    <message>
        <source>Your account</source>
        <translation>Sua conta</translation>
    </message>
    <message>
        <source>Manage account</source>
        <translation>Gerenciar conta</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Sair da conta</translation>
    </message>
</context>
<context>
    <name>MenuAppCard</name>
    <message>
        <source>App</source>
        <translation>Aplicativo</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Abrir ao fazer login</translation>
    </message>
    <message>
        <source>Open Marlune when you sign in to your computer</source>
        <translation>Abrir o Marlune quando você entrar no computador</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Iniciar minimizado</translation>
    </message>
    <message>
        <source>Open in the system tray without showing the window</source>
        <translation>Abrir na bandeja do sistema sem mostrar a janela</translation>
    </message>
    <message>
        <source>Dark theme</source>
        <translation>Tema escuro</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>Globo</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Padrão do sistema</translation>
    </message>
</context>
<context>
    <name>MenuBreachCard</name>
    <message>
        <source>Data Breach Scanner</source>
        <translation>Scanner de vazamentos</translation>
    </message>
</context>
<context>
    <name>MenuFavouritesCard</name>
    <message>
        <source>Favourites</source>
        <translation>Favoritos</translation>
    </message>
</context>
<context>
    <name>MenuFooter</name>
    <message>
        <source>Check for Updates…</source>
        <translation>Verificar atualizações…</translation>
    </message>
    <message>
        <source>Quit Marlune</source>
        <translation>Sair do Marlune</translation>
    </message>
</context>
<context>
    <name>MenuHelpCard</name>
    <message>
        <source>Chat with us</source>
        <translation>Fale conosco</translation>
    </message>
    <message>
        <source>Get support</source>
        <translation>Obter suporte</translation>
    </message>
</context>
<context>
    <name>MenuIpInfoCard</name>
    <message>
        <source>Your IP Information</source>
        <translation>Suas informações de IP</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>Geolocation</source>
        <translation>Geolocalização</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Provedor</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>MenuPlatformsCard</name>
    <message>
        <source>Marlune on your other devices</source>
        <translation>Marlune nos seus outros dispositivos</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
</context>
<context>
    <name>MenuSubscriptionCard</name>
    <message>
        <source>Subscription</source>
        <translation>Assinatura</translation>
    </message>
</context>
<context>
    <name>MenuTrafficCard</name>
    <message>
        <source>Traffic</source>
        <translation>Tráfego</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>%1 this session</source>
        <translation>%1 nesta sessão</translation>
    </message>
</context>
<context>
    <name>MenuVpnSettingsCard</name>
    <message>
        <source>VPN settings</source>
        <translation>Configurações de VPN</translation>
    </message>
    <message>
        <source>Hides that the traffic is a VPN. Recommended.</source>
        <translation>Esconde que o tráfego é de uma VPN. Recomendado.</translation>
    </message>
    <message>
        <source>Plain WireGuard, the least overhead.</source>
        <translation>WireGuard padrão, com a menor sobrecarga.</translation>
    </message>
    <message>
        <source>Cryptographic ID</source>
        <translation>ID criptográfico</translation>
    </message>
    <message>
        <source>Local Connections</source>
        <translation>Conexões locais</translation>
    </message>
    <message>
        <source>Stream to your TV, print, and reach other devices on your home network while the VPN is on.</source>
        <translation>Transmita para a TV, imprima e acesse outros dispositivos da sua rede doméstica com a VPN ligada.</translation>
    </message>
    <message>
        <source>Disconnect to change these settings.</source>
        <translation>Desconecte a VPN para alterar essas configurações.</translation>
    </message>
    <message>
        <source>Auto Connect</source>
        <translation>Conexão automática</translation>
    </message>
    <message>
        <source>Connect to the selected server when Marlune starts</source>
        <translation>Conectar ao servidor escolhido ao iniciar o Marlune</translation>
    </message>
</context>
<context>
    <name>PageBreachDetail</name>
    <message>
        <source>Only for your own tracking. It changes nothing else and can be undone.</source>
        <translation>Só para seu controle. Não muda mais nada e pode ser desfeito.</translation>
    </message>
    <message>
        <source>Reviewed %1. Only for your own tracking; checks go on as before.</source>
        <translation>Revisado %1. Só para seu controle; as verificações continuam como antes.</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>agora mesmo</translation>
    </message>
    <message>
        <source>Breach date</source>
        <translation>Data do vazamento</translation>
    </message>
    <message>
        <source>Accounts in it</source>
        <translation>Contas afetadas</translation>
    </message>
    <message>
        <source>Found for</source>
        <translation>Encontrado para</translation>
    </message>
    <message>
        <source>Found on</source>
        <translation>Encontrado em</translation>
    </message>
    <message>
        <source>Reviewed</source>
        <translation>Revisado</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Sensitive breach</source>
        <translation>Vazamento sensível</translation>
    </message>
    <message>
        <source>Not verified</source>
        <translation>Não verificado</translation>
    </message>
    <message>
        <source>What was exposed</source>
        <translation>Dados expostos</translation>
    </message>
    <message>
        <source>What happened</source>
        <translation>O que aconteceu</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>O que fazer</translation>
    </message>
    <message>
        <source>Mark as not reviewed</source>
        <translation>Marcar como não revisado</translation>
    </message>
    <message>
        <source>Mark as reviewed</source>
        <translation>Marcar como revisado</translation>
    </message>
    <message>
        <source>Shortened: the whole description is too long to show here.</source>
        <translation>Encurtada: a descrição completa é longa demais para ser exibida aqui.</translation>
    </message>
</context>
<context>
    <name>PageBreachList</name>
    <message>
        <source>All breaches</source>
        <translation>Todos os vazamentos</translation>
    </message>
    <message>
        <source>All breaches with %1</source>
        <translation>Todos os vazamentos do endereço %1</translation>
    </message>
    <message>
        <source>Mark all as reviewed</source>
        <translation>Marcar todos como revisados</translation>
    </message>
</context>
<context>
    <name>PageController</name>
    <message>
        <source>&amp;Status: Disconnected</source>
        <translation>&amp;Status: desconectado</translation>
    </message>
    <message>
        <source>&amp;Status: Connected</source>
        <translation>&amp;Status: conectado</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Desconectar</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Conectar</translation>
    </message>
    <message>
        <source>&amp;Show Marlune</source>
        <translation>&amp;Mostrar o Marlune</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>Check for &amp;Updates...</source>
        <translation>Verificar &amp;atualizações...</translation>
    </message>
    <message>
        <source>&amp;Quit Marlune</source>
        <translation>Sai&amp;r do Marlune</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recentes</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoritos</translation>
    </message>
</context>
<context>
    <name>PageDataBreach</name>
    <message>
        <source>checking</source>
        <translation>verificando</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Verificando…</translation>
    </message>
    <message>
        <source>The result shows here in a few seconds to a few minutes.</source>
        <translation>O resultado aparece aqui em alguns segundos ou minutos.</translation>
    </message>
    <message>
        <source>not checked yet</source>
        <translation>pendente</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>Ainda não verificado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>no checks</source>
        <translation>sem verificações</translation>
    </message>
    <message>
        <source>Automatic checks are off. Switch them on to have your e-mail address checked every day.</source>
        <translation>As verificações automáticas estão desativadas. Ative-as para que seu e-mail seja verificado todos os dias.</translation>
    </message>
    <message>
        <source>Automatic checks are off. Switch them on to have %1 checked every day.</source>
        <translation>As verificações automáticas estão desativadas. Ative-as para que %1 seja verificado todos os dias.</translation>
    </message>
    <message>
        <source>breaches</source>
        <translation>vazamentos</translation>
    </message>
    <message>
        <source>No breaches found</source>
        <translation>Nenhum vazamento encontrado</translation>
    </message>
    <message>
        <source>check failed</source>
        <translation>com falha</translation>
    </message>
    <message>
        <source>Last check failed, retrying</source>
        <translation>A última verificação falhou, tentando de novo</translation>
    </message>
    <message>
        <source>to review</source>
        <translation>a revisar</translation>
    </message>
    <message>
        <source>all reviewed</source>
        <translation>tudo revisado</translation>
    </message>
    <message>
        <source>Checking your address</source>
        <translation>Verificando seu endereço</translation>
    </message>
    <message>
        <source>The same setting applies on the Marlune web site and in every Marlune app.</source>
        <translation>A mesma configuração vale no site da Marlune e em todos os apps Marlune.</translation>
    </message>
    <message>
        <source>Next check possible at %1</source>
        <translation>Próxima verificação possível às %1</translation>
    </message>
    <message>
        <source>Once an hour</source>
        <translation>Uma vez por hora</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 account(s)</source>
        <translation>
            <numerusform>%1 · %2 conta</numerusform>
            <numerusform>%1 · %2 contas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 account(s)</source>
        <translation>
            <numerusform>%1 conta</numerusform>
            <numerusform>%1 contas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PageLanguage</name>
    <message>
        <source>System default</source>
        <translation>Padrão do sistema</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>PageLogin</name>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Username or email</source>
        <translation>Usuário ou e-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Manage account</source>
        <translation>Gerenciar conta</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>Falha ao entrar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PageMain</name>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Desconectando...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
</context>
<context>
    <name>PageMenuMain</name>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Desconectando...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Free trial</source>
        <translation>Teste grátis</translation>
    </message>
    <message>
        <source>Monthly plan</source>
        <translation>Plano mensal</translation>
    </message>
    <message>
        <source>6-month plan</source>
        <translation>Plano semestral</translation>
    </message>
    <message>
        <source>Yearly plan</source>
        <translation>Plano anual</translation>
    </message>
    <message>
        <source>3-year plan</source>
        <translation>Plano de 3 anos</translation>
    </message>
    <message>
        <source>Paid plan</source>
        <translation>Plano pago</translation>
    </message>
    <message>
        <source>Trial ends %1</source>
        <translation>O teste termina em %1</translation>
    </message>
    <message>
        <source>Paid until %1</source>
        <translation>Pago até %1</translation>
    </message>
    <message>
        <source>Threat Protection</source>
        <translation>Proteção contra ameaças</translation>
    </message>
    <message>
        <source>Blocks phishing and malware sites before they load, and cuts down on trackers.</source>
        <translation>Bloqueia sites de phishing e malware antes que carreguem e reduz os rastreadores.</translation>
    </message>
    <message>
        <source>Ad Blocker</source>
        <translation>Bloqueador de anúncios</translation>
    </message>
    <message>
        <source>Blocks ads in websites and apps through Marlune&apos;s own DNS servers.</source>
        <translation>Bloqueia anúncios em sites e apps pelos servidores DNS próprios da Marlune.</translation>
    </message>
</context>
<context>
    <name>PageServers</name>
    <message>
        <source>Remove from favourites</source>
        <translation>Remover dos favoritos</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Adicionar aos favoritos</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>No servers match your search.</source>
        <translation>Nenhum servidor corresponde à sua pesquisa.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>PageStories</name>
    <message>
        <source>Private in one tap</source>
        <translation>Privacidade em um clique</translation>
    </message>
    <message>
        <source>Tap Connect. Marlune encrypts everything your device sends, on any Wi-Fi or mobile network.</source>
        <translation>Clique em Conectar. O Marlune criptografa tudo o que seu dispositivo envia, em qualquer rede Wi-Fi ou móvel.</translation>
    </message>
    <message>
        <source>Works where other VPNs get blocked</source>
        <translation>Funciona onde outras VPNs são bloqueadas</translation>
    </message>
    <message>
        <source>Stealth mode disguises your VPN traffic, so it gets through on networks that block ordinary VPNs. It&apos;s on by default.</source>
        <translation>O modo Stealth disfarça seu tráfego de VPN para passar em redes que bloqueiam VPNs comuns. Ele vem ativado por padrão.</translation>
    </message>
    <message>
        <source>100+ locations</source>
        <translation>Mais de 100 locais</translation>
    </message>
    <message>
        <source>Pick a country and browse as if you were there. Keep your home apps and sites working when you travel.</source>
        <translation>Escolha um país e navegue como se estivesse lá. Continue usando seus apps e sites de casa quando viajar.</translation>
    </message>
    <message>
        <source>Stops threats before they load</source>
        <translation>Barra ameaças antes que carreguem</translation>
    </message>
    <message>
        <source>Threat Protection blocks known malware and phishing sites before your device opens them.</source>
        <translation>A Proteção contra ameaças bloqueia sites conhecidos de malware e phishing antes que seu dispositivo os abra.</translation>
    </message>
    <message>
        <source>Was your email in a data breach?</source>
        <translation>Seu e-mail está em algum vazamento?</translation>
    </message>
    <message>
        <source>The built-in Data Breach Scanner checks whether your address turned up in a known leak.</source>
        <translation>O Scanner de vazamentos integrado verifica se seu endereço apareceu em algum vazamento conhecido.</translation>
    </message>
    <message>
        <source>One account, 10 devices</source>
        <translation>Uma conta, 10 dispositivos</translation>
    </message>
    <message>
        <source>Use the same account on your phone, tablet, computer and TV, all at the same time.</source>
        <translation>Use a mesma conta no celular, tablet, computador e TV, tudo ao mesmo tempo.</translation>
    </message>
    <message>
        <source>Trusted since 2010</source>
        <translation>Confiável desde 2010</translation>
    </message>
    <message>
        <source>More than 1,000,000 people have used Marlune. Now it&apos;s your turn.</source>
        <translation>Mais de 1.000.000 de pessoas já usaram o Marlune. Agora é a sua vez.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Select your plan</source>
        <translation>Escolha seu plano</translation>
    </message>
    <message>
        <source>existing user?</source>
        <translation>já tem conta?</translation>
    </message>
</context>
<context>
    <name>PageUserIPInfo</name>
    <message>
        <source>IP address</source>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>Geolocation</source>
        <translation>Geolocalização</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Provedor</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Your IP Information</source>
        <translation>Suas informações de IP</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No error</source>
        <translation>No error</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>This feature is not available yet</source>
        <translation>This feature is not available yet</translation>
    </message>
    <message>
        <source>Background service is not running</source>
        <translation>O serviço em segundo plano não está em execução</translation>
    </message>
    <message>
        <source>This feature is not supported on this system</source>
        <translation>This feature is not supported on this system</translation>
    </message>
    <message>
        <source>Cannot reach the background service</source>
        <translation>Não foi possível acessar o serviço em segundo plano</translation>
    </message>
    <message>
        <source>The server check failed</source>
        <translation>The server check failed</translation>
    </message>
    <message>
        <source>The server port is already in use</source>
        <translation>The server port is already in use</translation>
    </message>
    <message>
        <source>The server container is missing</source>
        <translation>The server container is missing</translation>
    </message>
    <message>
        <source>The container engine on the server failed</source>
        <translation>The container engine on the server failed</translation>
    </message>
    <message>
        <source>The server installation was cancelled</source>
        <translation>The server installation was cancelled</translation>
    </message>
    <message>
        <source>The server user has no administrator rights</source>
        <translation>The server user has no administrator rights</translation>
    </message>
    <message>
        <source>The package manager on the server failed</source>
        <translation>The package manager on the server failed</translation>
    </message>
    <message>
        <source>The server has no sudo package</source>
        <translation>The server has no sudo package</translation>
    </message>
    <message>
        <source>The server user&apos;s home folder is not accessible</source>
        <translation>The server user&apos;s home folder is not accessible</translation>
    </message>
    <message>
        <source>The server user may not use sudo</source>
        <translation>The server user may not use sudo</translation>
    </message>
    <message>
        <source>The server user needs a password for sudo</source>
        <translation>The server user needs a password for sudo</translation>
    </message>
    <message>
        <source>The container engine on the server does not support cgroups v2</source>
        <translation>The container engine on the server does not support cgroups v2</translation>
    </message>
    <message>
        <source>The server has no cgroup mount point</source>
        <translation>The server has no cgroup mount point</translation>
    </message>
    <message>
        <source>The container registry limited the server&apos;s downloads</source>
        <translation>The container registry limited the server&apos;s downloads</translation>
    </message>
    <message>
        <source>The server refused the remote shell request</source>
        <translation>The server refused the remote shell request</translation>
    </message>
    <message>
        <source>The remote shell session was interrupted</source>
        <translation>The remote shell session was interrupted</translation>
    </message>
    <message>
        <source>The remote shell failed</source>
        <translation>The remote shell failed</translation>
    </message>
    <message>
        <source>The private key could not be used</source>
        <translation>The private key could not be used</translation>
    </message>
    <message>
        <source>The private key has an unknown format</source>
        <translation>The private key has an unknown format</translation>
    </message>
    <message>
        <source>Timeout connecting to server</source>
        <translation>Timeout connecting to server</translation>
    </message>
    <message>
        <source>Copying a file to the server failed</source>
        <translation>Copying a file to the server failed</translation>
    </message>
    <message>
        <source>The tunnel configuration is missing</source>
        <translation>The tunnel configuration is missing</translation>
    </message>
    <message>
        <source>The tunnel management link failed</source>
        <translation>The tunnel management link failed</translation>
    </message>
    <message>
        <source>The tunnel program is missing</source>
        <translation>The tunnel program is missing</translation>
    </message>
    <message>
        <source>The proxy program is missing</source>
        <translation>The proxy program is missing</translation>
    </message>
    <message>
        <source>The cloaking program is missing</source>
        <translation>The cloaking program is missing</translation>
    </message>
    <message>
        <source>The helper service reported an error</source>
        <translation>The helper service reported an error</translation>
    </message>
    <message>
        <source>Can&apos;t connect: another VPN connection is active</source>
        <translation>Can&apos;t connect: another VPN connection is active</translation>
    </message>
    <message>
        <source>The network adapter of the tunnel could not be set up</source>
        <translation>The network adapter of the tunnel could not be set up</translation>
    </message>
    <message>
        <source>No tunnel address is available</source>
        <translation>No tunnel address is available</translation>
    </message>
    <message>
        <source>No answer from the server</source>
        <translation>No answer from the server</translation>
    </message>
    <message>
        <source>The tunnel could not be started</source>
        <translation>The tunnel could not be started</translation>
    </message>
    <message>
        <source>The tunnel stopped unexpectedly</source>
        <translation>The tunnel stopped unexpectedly</translation>
    </message>
    <message>
        <source>A cryptographic operation failed</source>
        <translation>A cryptographic operation failed</translation>
    </message>
    <message>
        <source>The imported configuration is not valid</source>
        <translation>The imported configuration is not valid</translation>
    </message>
    <message>
        <source>The imported configuration could not be opened</source>
        <translation>The imported configuration could not be opened</translation>
    </message>
    <message>
        <source>The server has no installed services</source>
        <translation>The server has no installed services</translation>
    </message>
    <message>
        <source>The mobile system reported an error</source>
        <translation>The mobile system reported an error</translation>
    </message>
    <message>
        <source>The configuration could not be downloaded</source>
        <translation>The configuration could not be downloaded</translation>
    </message>
    <message>
        <source>This configuration is already added</source>
        <translation>This configuration is already added</translation>
    </message>
    <message>
        <source>In the response from the server, an empty config was received</source>
        <translation>In the response from the server, an empty config was received</translation>
    </message>
    <message>
        <source>Server response timeout on api request</source>
        <translation>Server response timeout on api request</translation>
    </message>
    <message>
        <source>The secure connection to the server failed</source>
        <translation>The secure connection to the server failed</translation>
    </message>
    <message>
        <source>The server&apos;s public key is missing</source>
        <translation>The server&apos;s public key is missing</translation>
    </message>
    <message>
        <source>The configuration could not be decrypted</source>
        <translation>The configuration could not be decrypted</translation>
    </message>
    <message>
        <source>The server offers no services</source>
        <translation>The server offers no services</translation>
    </message>
    <message>
        <source>The limit of configurations is reached</source>
        <translation>The limit of configurations is reached</translation>
    </message>
    <message>
        <source>The server could not find what was asked for</source>
        <translation>The server could not find what was asked for</translation>
    </message>
    <message>
        <source>The account could not be migrated</source>
        <translation>The account could not be migrated</translation>
    </message>
    <message>
        <source>The update request failed</source>
        <translation>The update request failed</translation>
    </message>
    <message>
        <source>The file could not be opened</source>
        <translation>The file could not be opened</translation>
    </message>
    <message>
        <source>The file could not be read</source>
        <translation>The file could not be read</translation>
    </message>
    <message>
        <source>QFile error: The file could not be accessed</source>
        <translation>QFile error: The file could not be accessed</translation>
    </message>
    <message>
        <source>An unspecified file error occurred</source>
        <translation>An unspecified file error occurred</translation>
    </message>
    <message>
        <source>A fatal file error occurred</source>
        <translation>A fatal file error occurred</translation>
    </message>
    <message>
        <source>The file operation was aborted</source>
        <translation>The file operation was aborted</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Internal error</translation>
    </message>
    <message>
        <source>ErrorCode: %1. </source>
        <translation>ErrorCode: %1. </translation>
    </message>
</context>
<context>
    <name>RoundChip</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>StoryConnectScene</name>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
</context>
<context>
    <name>StoryStealthScene</name>
    <message>
        <source>VPN block</source>
        <translation>Bloqueio de VPN</translation>
    </message>
    <message>
        <source>VPN</source>
        <translation>VPN</translation>
    </message>
    <message>
        <source>Stealth</source>
        <translation>Stealth</translation>
    </message>
</context>
<context>
    <name>TrafficMonitor</name>
    <message numerus="yes">
        <source>%Ln byte(s)/s</source>
        <translation>
            <numerusform>%Ln byte/s</numerusform>
            <numerusform>%Ln bytes/s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln byte(s)</source>
        <translation>
            <numerusform>%Ln byte</numerusform>
            <numerusform>%Ln bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpdateDialogs</name>
    <message>
        <source>Software Update</source>
        <translation>Atualização de software</translation>
    </message>
    <message>
        <source>A new version of %1 is available!</source>
        <translation>Uma nova versão do %1 está disponível!</translation>
    </message>
    <message>
        <source>%1 %2 is now available; you have %3. Would you like to download it now?</source>
        <translation>%1 %2 já está disponível; você tem a versão %3. Deseja baixá-la agora?</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Instalar atualização</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Lembrar mais tarde</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Pular esta versão</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Tudo atualizado!</translation>
    </message>
    <message>
        <source>%1 %2 is currently the newest version available.</source>
        <translation>%1 %2 é a versão mais recente disponível no momento.</translation>
    </message>
    <message>
        <source>Update Error!</source>
        <translation>Erro de atualização!</translation>
    </message>
    <message>
        <source>An error occurred in retrieving update information. Please try again later.</source>
        <translation>Ocorreu um erro ao obter as informações de atualização. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>The update could not be verified</source>
        <translation>Não foi possível verificar a atualização</translation>
    </message>
    <message>
        <source>%1 %2 could not be downloaded. Please try again later.</source>
        <translation>Não foi possível baixar o %1 %2. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>%1 %2 was downloaded, but it is not the file its publisher signed, so it was not installed. Nothing on this computer was changed.</source>
        <translation>%1 %2 foi baixado, mas não é o arquivo que o editor assinou, então não foi instalado. Nada foi alterado neste computador.</translation>
    </message>
    <message>
        <source>The update is ready to install</source>
        <translation>A atualização está pronta para ser instalada</translation>
    </message>
    <message>
        <source>%1 %2 was verified and saved as %3. Install it with your package manager; %1 quits when you close this message.</source>
        <translation>%1 %2 foi verificado e salvo como %3. Instale-o com o seu gerenciador de pacotes; o %1 fecha quando você fechar esta mensagem.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Downloading %1 %2…</source>
        <translation>Baixando %1 %2…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1 %2 was downloaded, but it is not the size the update feed announced, so it was not installed. Nothing on this computer was changed.</source>
        <translation>%1 %2 foi baixado, mas não tem o tamanho anunciado pelo feed de atualizações, então não foi instalado. Nada foi alterado neste computador.</translation>
    </message>
    <message>
        <source>%1 %2 was not downloaded: the update feed does not describe it well enough for it to be checked. Nothing on this computer was changed.</source>
        <translation>%1 %2 não foi baixado: o feed de atualizações não o descreve bem o bastante para que possa ser verificado. Nada foi alterado neste computador.</translation>
    </message>
</context>
<context>
    <name>VpnProtocol</name>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Preparando</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Desconectando...</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Reconectando...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
</context>
</TS>
