# Calls a careless or hostile client could make to the Secret Service, each
# with the answer it got: "name: ok" when the call was taken, else the name of
# the D-Bus error. With "locked" the wallet is locked and the calls wait on
# prompts; otherwise it is unlocked.
import sys

from jeepney import DBusAddress, HeaderFields, MessageType, new_method_call
from jeepney.io.blocking import open_dbus_connection

BUS_NAME = 'org.freedesktop.secrets'
SERVICE = '/org/freedesktop/secrets'
COLLECTION = '/org/freedesktop/secrets/collection/wallet'
SERVICE_INTERFACE = 'org.freedesktop.Secret.Service'
COLLECTION_INTERFACE = 'org.freedesktop.Secret.Collection'
ITEM_INTERFACE = 'org.freedesktop.Secret.Item'
PROPERTIES = 'org.freedesktop.DBus.Properties'
LABEL = 'org.freedesktop.Secret.Item.Label'
ATTRIBUTES = 'org.freedesktop.Secret.Item.Attributes'
TEXT_BYTES, ATTRIBUTE_COUNT, PATH_COUNT, SECRET_BYTES = 4096, 256, 4096, 1024 * 1024
SESSIONS, PROMPTS = 64, 64

connection = open_dbus_connection(bus='SESSION')


def call(path, interface, method, signature, body):
    message = new_method_call(DBusAddress(path, bus_name=BUS_NAME, interface=interface), method, signature, body)
    reply = connection.send_and_get_reply(message)
    if reply.header.message_type == MessageType.error:
        return reply.header.fields[HeaderFields.error_name], reply.body
    return None, reply.body


def report(name, answer):
    print('%s: %s' % (name, answer[0] or 'ok'), flush=True)
    return answer


def open_session():
    return call(SERVICE, SERVICE_INTERFACE, 'OpenSession', 'sv', ('plain', ('s', '')))


def create(session, properties, secret=b'pw'):
    return call(COLLECTION, COLLECTION_INTERFACE, 'CreateItem', 'a{sv}(oayays)b',
                (properties, (session, b'', secret, 'text/plain'), False))


def attributes(count, size=1):
    return {'a%04d' % i: 'v' * size for i in range(count)}


def set_property(path, interface, name, value):
    return call(path, PROPERTIES, 'Set', 'ssv', (interface, name, value))


def unlocked_calls():
    error, (_, session) = open_session()
    report('a session', (error,))
    # The sessions one connection holds.
    opened = 1
    while opened < SESSIONS and open_session()[0] is None:
        opened += 1
    print('sessions opened: %d' % opened)
    report('one session more', open_session())

    report('attributes of the wrong type', create(session, {LABEL: ('s', 'x'), ATTRIBUTES: ('i', 42)}))
    report('a label of the wrong type', create(session, {LABEL: ('i', 42)}))
    report('a label too long', create(session, {LABEL: ('s', 'x' * (TEXT_BYTES + 1))}))
    report('too many attributes', create(session, {ATTRIBUTES: ('a{ss}', attributes(ATTRIBUTE_COUNT + 1))}))
    report('an attribute too long', create(session, {ATTRIBUTES: ('a{ss}', {'a': 'v' * (TEXT_BYTES + 1)})}))
    report('a secret too long', create(session, {LABEL: ('s', 'big')}, b's' * (SECRET_BYTES + 1)))
    error, (item, _) = report('an item at every bound',
                              create(session, {LABEL: ('s', 'x' * TEXT_BYTES),
                                               ATTRIBUTES: ('a{ss}', attributes(ATTRIBUTE_COUNT, 8))},
                                     b's' * SECRET_BYTES))

    report('a search with too many attributes',
           call(SERVICE, SERVICE_INTERFACE, 'SearchItems', 'a{ss}', (attributes(ATTRIBUTE_COUNT + 1),)))
    report('the collection searched with too many attributes',
           call(COLLECTION, COLLECTION_INTERFACE, 'SearchItems', 'a{ss}', (attributes(ATTRIBUTE_COUNT + 1),)))
    report('too many paths to unlock', call(SERVICE, SERVICE_INTERFACE, 'Unlock', 'ao', ([COLLECTION] * (PATH_COUNT + 1),)))
    error, (unlocked, _) = report('as many paths as taken',
                                  call(SERVICE, SERVICE_INTERFACE, 'Unlock', 'ao', ([COLLECTION] * PATH_COUNT,)))
    print('objects unlocked: %d' % len(unlocked))
    report('too many secrets asked for',
           call(SERVICE, SERVICE_INTERFACE, 'GetSecrets', 'aoo', ([item] * (PATH_COUNT + 1), session)))
    report('an alias too long', call(SERVICE, SERVICE_INTERFACE, 'ReadAlias', 's', ('d' * (TEXT_BYTES + 1),)))
    report('a public key of the wrong type',
           call(SERVICE, SERVICE_INTERFACE, 'OpenSession', 'sv', ('dh-ietf1024-sha256-aes128-cbc-pkcs7', ('s', 'key'))))

    report('item attributes set to a number', set_property(item, ITEM_INTERFACE, 'Attributes', ('i', 42)))
    report('item label set to a number', set_property(item, ITEM_INTERFACE, 'Label', ('i', 42)))
    report('collection label set to a number', set_property(COLLECTION, COLLECTION_INTERFACE, 'Label', ('i', 42)))
    report('collection label set too long', set_property(COLLECTION, COLLECTION_INTERFACE, 'Label', ('s', 'x' * (TEXT_BYTES + 1))))
    report('item deleted', call(item, ITEM_INTERFACE, 'Delete', '', ()))


def locked_calls():
    # Each Unlock of the locked wallet waits on a prompt of its own.
    prompts = 0
    while prompts < PROMPTS:
        error, (_, prompt) = call(SERVICE, SERVICE_INTERFACE, 'Unlock', 'ao', ([COLLECTION] * 1000,))
        if error or prompt == '/':
            break
        prompts += 1
    print('prompts waiting: %d' % prompts)
    report('one prompt more', call(SERVICE, SERVICE_INTERFACE, 'Unlock', 'ao', ([COLLECTION],)))


locked_calls() if sys.argv[1:] == ['locked'] else unlocked_calls()
connection.close()
